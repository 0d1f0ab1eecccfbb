// The player's scripted friends: they come online and go offline, write back, accept and offer
// friendship, and play a friend game when asked.
"use strict";

const { BOTS, BOT_COLOUR } = require("./menu");

const REPLIES = ["Hi! Up for a game later?", "Ha, good one.", "I was the don last time, sorry!", "See you at the table."];

function friendRecord(bot, isOnline) {
  return { nick: bot.name, mmr: bot.mmr, wins: 0, loose: 0, isOnline, arMessages: [] };
}

// The friends a new account starts with.
function startingFriends() {
  const vera = friendRecord(BOTS[0], true);
  vera.arMessages.push({ author: "Vera", message: "Welcome! Write to me any time.", colorNick: BOT_COLOUR, isRead: false });
  return [vera, friendRecord(BOTS[1], false)];
}

class Friends {
  // session: {emit, after, every, whenSettled, random, log, account, busy, save, startMatch}
  constructor(session, times) {
    this.s = session;
    this.times = times;
    this.invitedBy = new Set();
  }

  get list() {
    return this.s.account.friends;
  }

  find(nick) {
    return this.list.find((f) => f.nick === nick);
  }

  // After the sign-in: one friend comes and goes now and then, another one asks for friendship
  // and an online friend offers a game; the two offers are dialogs, so each waits for a settled menu.
  start() {
    let index = 0;
    this.s.every(this.times.friendToggle, () => {
      const friend = this.list[index % Math.max(1, this.list.length)];
      index += 1;
      if (!friend) return;
      friend.isOnline = !friend.isOnline;
      this.s.emit("friendOnlineOffline", { nick: friend.nick, isOnline: friend.isOnline });
      if (friend.isOnline) this.s.after(this.times.friendWrites, () => this.write(friend, "I'm online now."));
    });
    this.s.after(this.times.friendshipOffer, () =>
      this.s.whenSettled(() => {
        const bot = BOTS.find((b) => !this.find(b.name) && !this.invitedBy.has(b.name));
        if (!bot) return;
        this.invitedBy.add(bot.name);
        this.s.emit("inviteFriendship", { nick: bot.name });
      }),
    );
    this.s.after(this.times.friendGameOffer, () =>
      this.s.whenSettled(() => {
        const friend = this.list.find((f) => f.isOnline);
        if (!friend) return;
        this.offeredBy = friend.nick;
        this.s.emit("FriendWantToPlay", { nick: friend.nick });
      }),
    );
  }

  write(friend, message) {
    const record = { author: friend.nick, message, colorNick: BOT_COLOUR, isRead: false };
    friend.arMessages.push(record);
    this.s.emit("newMessageToFriend", record);
  }

  addFriend(payload) {
    const nick = payload && payload.nick;
    const bot = BOTS.find((b) => b.name === nick);
    if (!bot) return this.s.log(`AddFriend: nobody called "${nick}" plays here`);
    if (this.find(nick)) return this.s.log(`AddFriend: ${nick} is a friend already`);
    this.s.after(this.times.friendAnswers, () => this.befriend(bot));
  }

  acceptFriendship(payload) {
    const nick = payload && payload.nick;
    if (!this.invitedBy.has(nick)) return this.s.log(`AcceptFriendship: ${nick} did not ask`);
    this.invitedBy.delete(nick);
    this.befriend(BOTS.find((b) => b.name === nick));
  }

  befriend(bot) {
    if (!bot || this.find(bot.name)) return;
    const record = friendRecord(bot, true);
    this.list.push(record);
    this.s.save();
    this.s.emit("newFriend", record);
  }

  deleteFriend(payload) {
    const nick = payload && payload.nick;
    const i = this.list.findIndex((f) => f.nick === nick);
    if (i < 0) return this.s.log(`DeleteFriend: ${nick} is not a friend`);
    this.list.splice(i, 1);
    this.s.save();
    this.s.emit("deleteFriend", { nick });
  }

  readMessages(payload) {
    const friend = this.find(payload && payload.nick);
    if (!friend) return;
    for (const m of friend.arMessages) m.isRead = true;
    this.s.save();
  }

  message(payload) {
    const friend = this.find(payload && payload.target);
    const text = payload && typeof payload.message === "string" ? payload.message.slice(0, 500) : "";
    if (!friend || !text) return this.s.log("newMessageToFriend: no such friend or an empty message");
    friend.arMessages.push({ author: this.s.account.nick, message: text, colorNick: String(payload.colorNick || BOT_COLOUR), isRead: true });
    if (friend.isOnline) this.s.after(this.times.friendAnswers, () => this.write(friend, REPLIES[friend.arMessages.length % REPLIES.length]));
    this.s.save();
  }

  playWithFriend(payload) {
    const friend = this.find(payload && payload.FriendNick);
    if (!friend) return this.s.emit("PlayWithFriendResult", { err: "This player is not your friend" });
    if (!friend.isOnline) return this.s.emit("PlayWithFriendResult", { err: `${friend.nick} is offline` });
    this.s.after(this.times.friendAnswers, () => this.s.startMatch(payload.dataFromClient, { opponent: friend.nick, style: 2 }));
  }

  friendSolution(payload) {
    const nick = payload && payload.FriendNick;
    if (!nick || nick !== this.offeredBy) return this.s.log(`FriendSolutionTOPlay: ${nick} offered no game`);
    this.offeredBy = null;
    if (payload.Solution === "yes") this.s.startMatch(payload.dataFromClient, { opponent: nick, style: 2 });
  }
}

module.exports = { Friends, startingFriends };
