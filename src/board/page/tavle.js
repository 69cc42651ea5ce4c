"use strict";
// Brings the board up to date every few seconds from its own data. Every text from the database goes
// in as text (textContent), never as markup.

const refreshMilliseconds = 3000;
const databaseSections = ["produktion", "venter", "serier", "rygjob"];

function byId(id) {
  return document.getElementById(id);
}

function setText(id, text) {
  byId(id).textContent = text === undefined || text === null || text === "" ? "–" : String(text);
}

function cell(row, text, className) {
  const td = document.createElement("td");
  td.textContent = text === undefined || text === null ? "–" : String(text);
  if (className) td.className = className;
  row.appendChild(td);
  return td;
}

function marks(td, alerts) {
  for (const alert of alerts) {
    const mark = document.createElement("span");
    mark.className = "maerke";
    mark.textContent = alert;
    td.prepend(mark);
  }
}

function fillRows(id, items, fill) {
  const body = byId(id);
  const rows = items.map((item) => {
    const row = document.createElement("tr");
    fill(row, item);
    return row;
  });
  body.replaceChildren(...rows);
}

function showProduction(production) {
  setText("idag", production.today);
  setText("denneuge", production.thisWeek);
  setText("sidsteuge", production.lastWeek);
  byId("graf").src = "produktion.svg?t=" + Date.now();
}

function showWaiting(waiting) {
  const count = byId("venterantal");
  count.textContent = String(waiting.count);
  count.classList.toggle("mange", waiting.count > 0);
  fillRows("venterliste", waiting.copies, (row, copy) => {
    cell(row, copy.materialNumber);
    cell(row, copy.goodsFlowCode || "–");
    cell(row, copy.order);
    cell(row, copy.title || "–");
    cell(row, copy.lastCounted || "aldrig");
  });
  const shown = byId("ventervist");
  shown.hidden = waiting.copies.length >= waiting.count;
  shown.textContent = "Viser de første " + waiting.copies.length + " af " + waiting.count + ".";
}

function showSeries(series) {
  fillRows("serieliste", series, (row, s) => {
    row.classList.toggle("markeret", s.low);
    cell(row, s.id, "tal");
    cell(row, s.name);
    cell(row, s.next, "tal");
    cell(row, s.end, "tal");
    cell(row, s.left, "tal");
    const days = cell(row, s.workingDaysLeft || "intet forbrug", "tal");
    if (s.low) marks(days, [s.left === 0 ? "Opbrugt" : "Under fem dage"]);
  });
}

function showPrinters(servers) {
  const rows = [];
  for (const server of servers) {
    // The server is named on its first row only.
    if (!server.reachable) rows.push({ server: server.server, alerts: [server.error], queue: null });
    server.queues.forEach((queue, i) =>
      rows.push({ server: i === 0 ? server.server : "", alerts: queue.alerts, queue: queue }));
  }
  fillRows("printerliste", rows, (row, item) => {
    row.classList.toggle("markeret", item.alerts.length > 0);
    cell(row, item.server);
    if (!item.queue) {
      marks(cell(row, ""), item.alerts);
      cell(row, "Svarer ikke");
      cell(row, "–");
      cell(row, "–", "tal");
      return;
    }
    cell(row, item.queue.name);
    marks(cell(row, item.queue.state), item.alerts);
    const reasons = item.queue.reasons.join(", ");
    cell(row, (item.queue.message ? item.queue.message + (reasons ? " (" + reasons + ")" : "") : reasons) || "–");
    cell(row, item.queue.jobsWaiting, "tal");
  });
}

function showSpine(spine) {
  setText("rygventer", spine.waiting);
  setText("rygaeldste", spine.oldest);
  setText("plotfil", spine.newestPlotFile ? spine.newestPlotFile + " (" + spine.newestPlotFileTime + ")" : spine.plotFolderNote);
}

function showProblem(problem) {
  const banner = byId("databasefejl");
  banner.hidden = !problem;
  banner.textContent = problem || "";
  for (const id of databaseSections) byId(id).classList.toggle("foraeldet", Boolean(problem));
}

function show(board) {
  showProblem(board.databaseProblem);
  if (board.production) {
    showProduction(board.production);
    showWaiting(board.waiting);
    showSeries(board.series);
    showSpine(board.spine);
  }
  if (board.printersRead) showPrinters(board.printServers);
  const now = new Date().toLocaleTimeString("da-DK");
  setText("opdateret", board.readAt
    ? "Opdateret " + now + (board.databaseProblem ? " – databasens tal er fra " + board.readAt : "")
    : "Opdateret " + now);
}

async function refresh() {
  try {
    const answer = await fetch(new URL("api/tavle", location.origin + "/"), { cache: "no-store" });
    if (!answer.ok) throw new Error("Tavlen svarede " + answer.status);
    show(await answer.json());
  } catch (error) {
    showProblem("Tavlen svarer ikke: " + error.message);
  } finally {
    setTimeout(refresh, refreshMilliseconds);
  }
}

refresh();
