// A made-up map that speaks the protocol of the control windows: a posted document, eleven functions, and alerts that
// report clicks. Positions are drawn around the centre; the level sets the scale.
"use strict";

const NS = "http://www.w3.org/2000/svg";
document.body.insertAdjacentHTML("beforeend", `
<svg viewBox="-400 -300 800 600">
  <pattern id="streets" width="80" height="60" patternUnits="userSpaceOnUse">
    <path d="M0 30H80M40 0V60" stroke="#fff" stroke-width="7"/>
  </pattern>
  <rect x="-4000" y="-4000" width="8000" height="8000" fill="url(#streets)"/>
  <g id="routes"></g><g id="pins"></g><g id="labels"></g>
</svg><div id="status"></div>`);

const map = document.querySelector("svg");
const [routeLayer, pinLayer, labelLayer] = ["routes", "pins", "labels"].map(id => document.getElementById(id));
const status = document.getElementById("status");

const markers = new Map(); // id -> {lng, lat, picture, info, infoOpen, hidden}
const lines = new Map();   // id -> {points: [[lng, lat]], colour, hidden}
const calls = [];          // every page function called, as [name, ...arguments]
let centre = [0, 0];       // [lng, lat]
let level = "9";
let loadError = "";

// Pixels to a kilometre; a higher level shows more of the map.
function scale() {
  return 130 * Math.pow(1.6, 10 - Number(level || 9));
}
function toPixels(lng, lat) {
  const [east, south] = [(Number(lng) - centre[0]) * 88.2, (centre[1] - Number(lat)) * 111.2];
  return [east * scale(), south * scale()];
}

// The pictures are files of the service's map server; here each name has a colour and a mark.
function look(picture) {
  const minutes = (picture.match(/\/(\w+)\.png$/) || [])[1] || "";
  const shown = minutes === "loop" ? "↻" : minutes.replace("_", "+");
  if (picture.startsWith("WK_01")) return {colour: "#16a34a", mark: "대", radius: 11};
  if (picture.startsWith("WK_02")) return {colour: "#2563eb", mark: "운", radius: 11};
  if (picture.startsWith("ST_02")) return {colour: "#7c3aed", mark: "선", radius: 10};
  if (picture.startsWith("ST_01")) return {colour: "#ea580c", mark: "배", radius: 10};
  if (picture.startsWith("ST")) return {colour: "#1f2937", mark: "점", radius: 10};
  if (picture.startsWith("ACTION/")) return {colour: "#d97706", mark: shown, radius: 10};
  if (picture.startsWith("START/")) return {colour: "#0d9488", mark: shown, radius: 10};
  if (picture.startsWith("READY/")) return {colour: "#dc2626", mark: shown, radius: 10};
  return {colour: "#6b7280", mark: "?", radius: 9};
}

function render() {
  pinLayer.replaceChildren();
  labelLayer.replaceChildren();
  routeLayer.replaceChildren();
  for (const [id, line] of lines) {
    const path = document.createElementNS(NS, "polyline");
    path.setAttribute("class", "route" + (line.hidden ? " hidden" : ""));
    path.setAttribute("points", line.points.map(([lng, lat]) => toPixels(lng, lat).join(",")).join(" "));
    path.style.stroke = line.colour || "#2563eb";
    path.dataset.id = id;
    routeLayer.append(path);
  }
  for (const [id, marker] of markers) {
    const [x, y] = toPixels(marker.lng, marker.lat);
    const {colour, mark, radius} = look(marker.picture);
    const pin = document.createElementNS(NS, "g");
    pin.setAttribute("class", "pin" + (marker.hidden ? " hidden" : ""));
    pin.setAttribute("transform", `translate(${x} ${y})`);
    pin.dataset.id = id;
    const circle = document.createElementNS(NS, "circle");
    circle.setAttribute("r", radius);
    circle.style.fill = colour;
    const text = document.createElementNS(NS, "text");
    text.setAttribute("class", "mark");
    text.textContent = mark;
    pin.append(circle, text);
    pin.addEventListener("click", () => clicked(id, marker, false));
    pin.addEventListener("dblclick", () => clicked(id, marker, true));
    pinLayer.append(pin);
    if (marker.infoOpen && !marker.hidden && marker.info) {
      const label = document.createElementNS(NS, "g");
      label.setAttribute("class", "label");
      label.dataset.id = id;
      const caption = document.createElementNS(NS, "text");
      caption.textContent = marker.info;
      label.append(caption);
      labelLayer.append(label);
      const width = caption.getComputedTextLength() + 12;
      const box = document.createElementNS(NS, "rect");
      box.setAttribute("x", -width / 2);
      box.setAttribute("y", -10);
      box.setAttribute("width", width);
      box.setAttribute("height", 20);
      caption.setAttribute("x", -width / 2 + 6);
      label.prepend(box);
      label.setAttribute("transform", `translate(${x} ${y - radius - 14})`);
    }
  }
}

function clicked(id, marker, twice) {
  if (id.startsWith("W")) return alert("W|" + id);
  if (!marker.picture.startsWith("READY/")) return;
  alert((twice ? "R|" : "L|") + id);
}

function logged(name, body) {
  return (...args) => {
    calls.push([name, ...args]);
    body(...args);
    render();
  };
}

function parsePoints(text) {
  return String(text).split("│").map(point => point.split(",").map(Number));
}

const addmapMarkers_V02 = logged("addmapMarkers_V02", (lng, lat, picture, info, id, infoYn) =>
  markers.set(id, {lng, lat, picture, info, infoOpen: infoYn === "Y", hidden: false}));
const showmoveMarkers_V02 = logged("showmoveMarkers_V02", (id, lng, lat, infoYn) => {
  const marker = markers.get(id);
  if (marker) Object.assign(marker, {lng, lat, infoOpen: infoYn === "Y", hidden: false});
});
const moveMarkers_v02 = logged("moveMarkers_v02", (id, lng, lat, info) => {
  const marker = markers.get(id);
  if (marker) Object.assign(marker, {lng, lat, info});
});
const changeImgMarkers_v02 = logged("changeImgMarkers_v02", (id, picture, info) => {
  const marker = markers.get(id);
  if (marker) Object.assign(marker, picture ? {picture} : {}, info ? {info} : {});
});
const hideMarkers = logged("hideMarkers", id => {
  const marker = markers.get(id);
  if (marker) marker.hidden = true;
});
const showMarkers_V02 = logged("showMarkers_V02", (id, infoYn) => {
  const marker = markers.get(id);
  if (marker) Object.assign(marker, {hidden: false, infoOpen: infoYn === "Y"});
});
const closeOverlay = logged("closeOverlay", id => {
  const marker = markers.get(id);
  if (marker) marker.infoOpen = false;
});
const addPolyLine = logged("addPolyLine", (id, points, colour) =>
  lines.set(id, {points: parsePoints(points), colour, hidden: false}));
const customPolyLine = logged("customPolyLine", (id, points, colour) =>
  lines.set(id, {points: parsePoints(points), colour, hidden: false}));
const hidePolyLine = logged("hidePolyLine", id => {
  const line = lines.get(id);
  if (line) line.hidden = true;
});
const moveMap = logged("moveMap", (lng, lat) => { centre = [Number(lng), Number(lat)]; });

function loadDocument() {
  try {
    const data = JSON.parse(JSON.parse(document.getElementById("JsonData").textContent));
    const where = data.locations || {};
    centre = [Number(where.lng_x), Number(where.lat_y)];
    level = where.map_lev;
    for (const pin of data.mrkType1 || [])
      markers.set(pin.pin_index, {lng: pin.lng_x, lat: pin.lat_y, picture: pin.pin_type, info: pin.pin_info,
                                  infoOpen: pin.info_yn === "Y", hidden: false});
    for (const line of data.mrkType2 || [])
      lines.set(line.line_index, {points: line.polyLine.map(point => [Number(point.lng_x), Number(point.lat_y)]),
                                  colour: line.line_color, hidden: false});
    status.textContent = `${markers.size}개 표시 · 점 클릭: 선택 · 더블클릭: 배차`;
  } catch (error) {
    loadError = String(error);
    status.textContent = "지도 자료를 읽을 수 없습니다.";
    status.className = "error";
  }
  render();
}

loadDocument();
