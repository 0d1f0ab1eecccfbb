#!/usr/bin/env node
// The official JavaScript socket.io client through a flood of events from the server: the process's
// user plus system CPU time from asking for the flood to its last event. Prints one JSON line.
//   node flood.js URL EVENTS
"use strict";

const { io } = require("socket.io-client");

const [url, events] = [process.argv[2], Number(process.argv[3])];
const socket = io(url, { transports: ["websocket"], reconnection: false });

socket.on("connect", () => {
  let received = 0;
  const start = process.cpuUsage();
  const wallStart = process.hrtime.bigint();
  socket.on("n", () => {
    if (++received < events) return;
    const used = process.cpuUsage(start);
    const wallMs = Number(process.hrtime.bigint() - wallStart) / 1e6;
    console.log(JSON.stringify({ cpuUs: used.user + used.system, wallMs }));
    socket.close();
    process.exit(0);
  });
  socket.emit("flood");
});
socket.on("connect_error", (err) => {
  console.error(`cannot connect: ${err.message}`);
  process.exit(1);
});
