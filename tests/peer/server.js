#!/usr/bin/env node
// Scripted socket.io 4 server for the client's integration tests. Runs the steps of a scenario
// (from a file, then one JSON step per line on stdin) and reports what happens on stdout.
// See README.md for the options, the steps and the lines it prints.
"use strict";

const fs = require("fs");
const http = require("http");
const https = require("https");
const readline = require("readline");
const { Server } = require("socket.io");

function parseArgs(argv) {
  const opts = { port: 0, pingInterval: 25000, pingTimeout: 20000, maxPayload: 1e6, record: false };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) fatal(`missing value after ${arg}`);
      return argv[++i];
    };
    switch (arg) {
      case "--scenario": opts.scenario = value(); break;
      case "--port": opts.port = Number(value()); break;
      case "--tls-cert": opts.tlsCert = value(); break;
      case "--tls-key": opts.tlsKey = value(); break;
      case "--ping-interval": opts.pingInterval = Number(value()); break;
      case "--ping-timeout": opts.pingTimeout = Number(value()); break;
      case "--max-payload": opts.maxPayload = Number(value()); break;
      case "--record": opts.record = true; break;
      case "--exit-on-eof": opts.exitOnEof = true; break;
      default: fatal(`unknown option ${arg}`);
    }
  }
  if (!!opts.tlsCert !== !!opts.tlsKey) fatal("--tls-cert and --tls-key go together");
  return opts;
}

function out(line) {
  process.stdout.write(line + "\n");
}

function fatal(message) {
  process.stderr.write(`peer server: ${message}\n`);
  process.exit(2);
}

const opts = parseArgs(process.argv.slice(2));

// ---- server state -------------------------------------------------------------------------------

let httpServer = null;
let io = null;
let port = opts.port;
const sockets = new Map(); // connection number -> socket, connected ones only
let connectionCount = 0;
let acceptedCount = 0;
let current = null; // the most recent connection
const received = []; // events not yet consumed by an expect step: {conn, name, args}
const rules = []; // standing replies: {on, send, data, echo}
const waiters = new Set(); // functions re-checked whenever something arrives
let holdConnect = false; // leave new clients' CONNECT unanswered

function notify() {
  for (const check of [...waiters]) check();
}

// Resolves when check() returns true (re-tested on every arrival), rejects after timeoutMs.
function waitUntil(check, timeoutMs, what) {
  return new Promise((resolve, reject) => {
    if (check()) return resolve();
    const test = () => {
      if (check()) {
        waiters.delete(test);
        clearTimeout(timer);
        resolve();
      }
    };
    const timer = setTimeout(() => {
      waiters.delete(test);
      reject(new Error(`timed out after ${timeoutMs} ms waiting for ${what}`));
    }, timeoutMs);
    waiters.add(test);
  });
}

function startServer() {
  return new Promise((resolve, reject) => {
    httpServer = opts.tlsCert
      ? https.createServer({ cert: fs.readFileSync(opts.tlsCert), key: fs.readFileSync(opts.tlsKey) })
      : http.createServer();
    io = new Server(httpServer, {
      transports: ["websocket"],
      pingInterval: opts.pingInterval,
      pingTimeout: opts.pingTimeout,
      maxHttpBufferSize: opts.maxPayload,
      serveClient: false,
    });
    io.use((socket, next) => {
      if (!holdConnect) next();
    });
    io.on("connection", onConnection);
    if (opts.record) io.engine.on("connection", recordFrames);
    httpServer.once("error", reject);
    httpServer.listen(port, "127.0.0.1", () => {
      port = httpServer.address().port;
      resolve();
    });
  });
}

function stopServer() {
  return new Promise((resolve) => {
    const server = httpServer;
    io.close();
    server.closeAllConnections();
    server.close(() => resolve());
  });
}

// Reports each frame the client sends, as it was on the wire; frames that come before the
// socket.io connection exists (its CONNECT) wait for its number.
function recordFrames(engineSocket) {
  engineSocket.framesBeforeConnect = [];
  engineSocket.on("packet", (packet) => {
    if (packet.type !== "message" || typeof packet.data !== "string") return;
    const frame = "4" + packet.data;
    if (engineSocket.connectionNumber === undefined) engineSocket.framesBeforeConnect.push(frame);
    else out(`RECV ${engineSocket.connectionNumber} ${JSON.stringify(frame)}`);
  });
}

// Sends one event; with --record, reports it ("EMIT" lines).
function emit(socket, name, ...args) {
  if (opts.record) out(`EMIT ${socket.connectionNumber} ${JSON.stringify(name)}`);
  socket.emit(name, ...args);
}

function onConnection(socket) {
  const conn = ++connectionCount;
  socket.connectionNumber = conn;
  sockets.set(conn, socket);
  current = socket;
  out(`CONNECT ${conn}`);
  if (opts.record) {
    const early = socket.conn.framesBeforeConnect ?? [];
    socket.conn.connectionNumber = conn;
    for (const frame of early) out(`RECV ${conn} ${JSON.stringify(frame)}`);
  }
  socket.onAny((name, ...args) => {
    received.push({ conn, name, args });
    for (const rule of rules) {
      if (rule.on !== name) continue;
      if (rule.burst) {
        burst(socket, rule.send, rule.data, rule.repeat, rule.perTurn);
        continue;
      }
      for (let i = 0; i < rule.repeat; i++) {
        if (rule.echo) emit(socket, rule.send, ...args.slice(0, 1));
        else if (rule.data !== undefined) emit(socket, rule.send, withIndex(rule.data, i));
        else emit(socket, rule.send);
      }
    }
    notify();
  });
  socket.on("disconnect", (reason) => {
    sockets.delete(conn);
    if (current === socket) current = null;
    out(`DISCONNECT ${conn} ${reason}`);
    notify();
  });
  notify();
}

// ---- steps --------------------------------------------------------------------------------------

function targets(step) {
  if (step.all) return [...sockets.values()];
  if (!current) throw new Error("no client is connected");
  return [current];
}

// True when every field of pattern is found, recursively, in value; other values compare equal.
function matches(pattern, value) {
  if (pattern !== null && typeof pattern === "object" && !Array.isArray(pattern)) {
    if (value === null || typeof value !== "object" || Array.isArray(value)) return false;
    return Object.keys(pattern).every((k) => k in value && matches(pattern[k], value[k]));
  }
  return deepEqual(pattern, value);
}

// Equal JSON values; the order of an object's fields does not count.
function deepEqual(a, b) {
  if (Array.isArray(a) || Array.isArray(b)) {
    return Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((x, i) => deepEqual(x, b[i]));
  }
  if (a !== null && b !== null && typeof a === "object" && typeof b === "object") {
    const keys = Object.keys(a);
    return keys.length === Object.keys(b).length && keys.every((k) => k in b && deepEqual(a[k], b[k]));
  }
  return a === b;
}

// Replaces every string "$i" inside data by the number i.
function withIndex(data, i) {
  if (data === "$i") return i;
  if (Array.isArray(data)) return data.map((d) => withIndex(d, i));
  if (data !== null && typeof data === "object") {
    const copy = {};
    for (const [k, v] of Object.entries(data)) copy[k] = withIndex(v, i);
    return copy;
  }
  return data;
}

// Sends the event count times as WebSocket frames made up front and written to the connection in one
// piece, so that the time a client takes to receive them is its own, not the server's. With perTurn,
// perTurn frames are made and written per turn of the event loop instead, as a busy server sends.
function burst(socket, name, data, count, perTurn) {
  const raw = socket.conn.transport.socket._socket;
  const piece = perTurn > 0 ? perTurn : count;
  const writeFrom = (first) => {
    const frames = [];
    const end = Math.min(count, first + piece);
    for (let i = first; i < end; i++) {
      if (opts.record) out(`EMIT ${socket.connectionNumber} ${JSON.stringify(name)}`);
      const args = data === undefined ? [name] : [name, withIndex(data, i)];
      const payload = Buffer.from("42" + JSON.stringify(args));
      const n = payload.length;
      const header = n < 126 ? Buffer.from([0x81, n])
        : n < 65536 ? Buffer.from([0x81, 126, n >> 8, n & 255])
        : Buffer.concat([Buffer.from([0x81, 127]), (() => { const b = Buffer.alloc(8); b.writeBigUInt64BE(BigInt(n)); return b; })()]);
      frames.push(header, payload);
    }
    raw.write(Buffer.concat(frames));
    if (end < count) setImmediate(() => { if (!raw.destroyed) writeFrom(end); });
  };
  writeFrom(0);
}

function silence(socket) {
  const conn = socket.conn;
  conn.schedulePing = () => {};
  conn.resetPingTimeout = () => {};
  clearTimeout(conn.pingIntervalTimer);
  clearTimeout(conn.pingTimeoutTimer);
  conn.pingTimeoutTimer = null;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function runStep(step) {
  const timeoutMs = step.timeoutMs ?? 10000;
  if (step.accept) {
    await waitUntil(() => connectionCount > acceptedCount, timeoutMs, "a client connection");
    acceptedCount = connectionCount;
  } else if (step.expect !== undefined) {
    let event = null;
    await waitUntil(() => {
      const index = received.findIndex((e) => e.name === step.expect);
      if (index < 0) return false;
      event = received.splice(index, 1)[0];
      return true;
    }, timeoutMs, `event "${step.expect}"`);
    const payload = event.args[0] === undefined ? null : event.args[0];
    if (step.match !== undefined && !matches(step.match, payload)) {
      throw new Error(`"${step.expect}" payload ${JSON.stringify(payload)} does not match ${JSON.stringify(step.match)}`);
    }
    if (step.equals !== undefined && !deepEqual(step.equals, payload)) {
      throw new Error(`"${step.expect}" payload ${JSON.stringify(payload)} is not ${JSON.stringify(step.equals)}`);
    }
  } else if (step.send !== undefined && step.on === undefined) {
    const repeat = step.repeat ?? 1;
    for (const socket of targets(step)) {
      if (step.burst) {
        burst(socket, step.send, step.data, repeat, step.perTurn);
        continue;
      }
      for (let i = 0; i < repeat; i++) {
        let args = step.data === undefined ? [] : [withIndex(step.data, i)];
        if (step.binary) args = [Buffer.from(JSON.stringify(args[0] ?? null))];
        emit(socket, step.send, ...args);
      }
    }
  } else if (step.on !== undefined) {
    rules.push({ on: step.on, send: step.send, data: step.data, echo: !!step.echo, repeat: step.repeat ?? 1,
                 burst: !!step.burst, perTurn: step.perTurn });
  } else if (step.raw !== undefined) {
    for (const socket of targets(step)) socket.conn.write(step.raw);
  } else if (step.rawFrame !== undefined) {
    for (const socket of targets(step)) socket.conn.transport.socket.send(step.rawFrame);
  } else if (step.drop) {
    for (const socket of targets(step)) socket.conn.transport.socket.terminate();
  } else if (step.disconnect) {
    for (const socket of targets(step)) socket.disconnect(true);
  } else if (step.silence) {
    for (const socket of targets(step)) silence(socket);
  } else if (step.restart) {
    await stopServer();
    await sleep(step.downMs ?? 0);
    await startServer();
  } else if (step.holdConnect !== undefined) {
    holdConnect = !!step.holdConnect;
  } else if (step.wait !== undefined) {
    await sleep(step.wait);
  } else if (step.exit) {
    await stopServer();
    process.exit(0);
  } else {
    throw new Error(`unknown step ${JSON.stringify(step)}`);
  }
}

// Steps run one after another, in the order they were given.
let stepCount = 0;
let chain = Promise.resolve();
function enqueue(step) {
  const number = ++stepCount;
  chain = chain.then(async () => {
    try {
      await runStep(step);
      out(`STEP ${number} OK`);
    } catch (err) {
      out(`STEP ${number} FAIL ${err.message}`);
    }
  });
}

function enqueueText(text, where) {
  let parsed;
  try {
    parsed = JSON.parse(text);
  } catch (err) {
    out(`STEP ${++stepCount} FAIL ${where} is not JSON: ${err.message}`);
    return;
  }
  const steps = Array.isArray(parsed) ? parsed : parsed.steps ?? [parsed];
  for (const step of steps) enqueue(step);
}

async function main() {
  await startServer();
  out(`PORT ${port}`);
  if (opts.scenario) enqueueText(fs.readFileSync(opts.scenario, "utf8"), "scenario file");
  const lines = readline.createInterface({ input: process.stdin });
  lines.on("line", (line) => {
    if (line.trim() !== "") enqueueText(line, "stdin line");
  });
  if (opts.exitOnEof) lines.on("close", () => process.exit(0));
}

process.on("SIGTERM", () => process.exit(0));
main().catch((err) => fatal(err.message));
