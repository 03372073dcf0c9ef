<!doctype html>
<html lang="ko">
<meta charset="utf-8">
<title>명칭 등록</title>
<style>
  body { max-width: 640px; margin: 0 auto; padding: 32px; font: 14px "Noto Sans CJK KR", sans-serif; color: #1c2433; }
  h1 { margin: 0 0 8px; font-size: 20px; }
  p { color: #5f6b7e; }
  form { display: grid; gap: 8px; }
  input, select, button { padding: 8px; border: 1px solid #c5ccd8; border-radius: 4px; font: inherit; }
  button { background: #2563eb; color: #fff; font-weight: bold; }
</style>
<h1>자주 사용하는 명칭 등록</h1>
<p>시연용 화면입니다. 주소를 고르고 명칭을 입력하세요.</p>
<form>
  <input id="words" placeholder="주소 검색">
  <select name="address" size="12" required></select>
  <input name="name" placeholder="명칭" required>
  <button>등록</button>
</form>
<p id="outcome"></p>
<script>
  const form = document.forms[0];
  const post = (path, fields) => fetch(path, {method: "POST", body: new URLSearchParams(fields)});

  async function search() {
    const [result] = await (await post("/kakaoGISXY_V02.asp", {addr: form.words.value, pagesize: 50})).json();
    form.address.replaceChildren(
      ...result.OUT_ROW1.map(hit => new Option(`${hit.JIBUN_ADDR} ${hit.BUILDING_NAME}`, hit.JIBUN_ADDR)));
  }

  form.words.oninput = search;
  form.onsubmit = async event => {
    event.preventDefault();
    const answer = await post("word_addr_save.asp", new FormData(form));
    document.getElementById("outcome").textContent = await answer.text();
  };
  search();
</script>
</html>
