// A made-up map for the two polygon pages. Points are [latitude, longitude]; the centre is the origin of the drawing.
document.body.innerHTML = `
<style>
  body { margin: 0; height: 100vh; overflow: hidden; user-select: none; font: 13px "Noto Sans CJK KR", sans-serif; }
  svg { width: 100%; height: 100%; background: #eef1ea; }
  polygon { fill: #2563eb33; stroke: #2563eb; stroke-width: 2; stroke-linejoin: round; }
</style>
<svg viewBox="-350 -250 700 500">
  <pattern id="streets" width="70" height="50" patternUnits="userSpaceOnUse">
    <path d="M0 25H70M35 0V50" stroke="#fff" stroke-width="6"/>
  </pattern>
  <rect x="-1500" y="-1500" width="3000" height="3000" fill="url(#streets)"/>
  <g></g>
  <circle r="8" fill="#1f2937" stroke="#fff" stroke-width="3"/>
  <text y="-16" fill="#1f2937" font-weight="bold" text-anchor="middle">가맹점</text>
</svg>`;

const map = document.querySelector("svg");
const [PixelsPerLatitude, PixelsPerLongitude] = [25000, 20000];
let centre = null;
let polygons = [];

function render() {
  const [centreY, centreX] = centre ?? [0, 0];
  const pixels = ([y, x]) => [(x - centreX) * PixelsPerLongitude, (centreY - y) * PixelsPerLatitude];
  map.querySelector("g").innerHTML = polygons.map(points => `<polygon points="${points.map(pixels)}"/>`).join("");
}

function pointAt(event) {
  const {x, y} = new DOMPoint(event.clientX, event.clientY).matrixTransform(map.getScreenCTM().inverse());
  return [centre[0] - y / PixelsPerLatitude, centre[1] + x / PixelsPerLongitude].map(value => +value.toFixed(6));
}

function setMapCenter(y, x) {
  centre = [+y, +x];
  polygons = [];
  render();
}

function addDrawPolygon(text) {
  polygons = text.split("|").map(polygon => polygon.match(/[^,]+,[^,]+/g).map(point => point.split(",").map(Number)));
  render();
}
