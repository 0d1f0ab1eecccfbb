#!/usr/bin/env node
// The official JavaScript socket.io client measured the same way as ours: echo round trips, then
// the rate of events received, from the first to the last of a burst from the server. Prints one JSON line of figures.
//   node bench.js URL ROUNDTRIPS EVENTS
"use strict";

const { io } = require("socket.io-client");

const [url, roundTrips, events] = [process.argv[2], Number(process.argv[3]), Number(process.argv[4])];
const warmUp = Math.min(200, roundTrips);
const nowNs = () => process.hrtime.bigint();

const socket = io(url, { transports: ["websocket"], reconnection: false });

function echo(seq) {
  return new Promise((resolve) => {
    const start = nowNs();
    socket.once("echoed", () => resolve(Number(nowNs() - start) / 1000));
    socket.emit("echo", { seq, text: "round trip" });
  });
}

function flood() {
  return new Promise((resolve) => {
    let received = 0;
    let first = 0n;
    socket.on("n", () => {
      if (++received === 1) first = nowNs();
      if (received === events) resolve((events - 1) / (Number(nowNs() - first) / 1e9));
    });
    socket.emit("flood");
  });
}

socket.on("connect", async () => {
  for (let i = 0; i < warmUp; i++) await echo(i);
  const times = [];
  for (let i = 0; i < roundTrips; i++) times.push(await echo(i));
  times.sort((a, b) => a - b);
  const pick = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
  const eventsPerSecond = await flood();
  console.log(JSON.stringify({ medianUs: pick(0.5), p99Us: pick(0.99), eventsPerSecond }));
  socket.close();
  process.exit(0);
});
socket.on("connect_error", (err) => {
  console.error(`cannot connect: ${err.message}`);
  process.exit(1);
});
