// The socket.io client, from the bottom up:
// - EventBatch: received events in one reused piece of memory, handed to the main thread together.
// - Dispatcher: the callbacks by event name and the inbox; one delivery task per batch.
// - TaskChain, ChainExecutor: the network thread's work on a stream runs one task after another
//   inside one io_context handler, so a frame already read does not wait behind a poll.
// - Session: one connection attempt and then the connection (interface).
// - ClientImpl: the client's state on the network thread: configuration, the io_context and its
//   thread, the reconnection backoff, the current session, sending and handing over.
// - ReadWatch: the stream's rate policy, which hands received events over before each socket read.
// - SessionT<Tls>: the connection over plain TCP or TLS: resolve, connect, TLS and WebSocket
//   handshakes, the Engine.IO open and socket.io CONNECT, pings, reading and writing frames.
// - ClientImpl's members, then SocketIoClient, the public face that forwards to them.

#include "net/socket_io_client.h"

#include <utility>  // before Boost.Asio, whose C++20 parts need it

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cmath>
#include <deque>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

#include "net/address.h"
#include "net/backoff.h"
#include "net/packet.h"

namespace net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;
using logging::LogLevel;
using std::chrono::milliseconds;

namespace {

constexpr const char* kTarget = "/socket.io/?EIO=4&transport=websocket";
constexpr std::int64_t kDefaultMaxPayload = 1000000;
constexpr std::size_t kReadChunk = 64 * 1024;
// The most read from the socket at once: what it holds, up to this.
constexpr std::size_t kSocketBlock = 64 * 1024;
constexpr auto kCloseTimeout = std::chrono::seconds(5);

// Names the client raises itself; the server may not raise them, nor the game send them.
bool isReserved(const std::string& name) {
  return name == "connect" || name == "disconnect" || name == "connect_error";
}

std::string shorten(std::string_view text) {
  constexpr std::size_t max = 200;
  return text.size() <= max ? std::string(text) : std::string(text.substr(0, max)) + "...";
}

// Received events end to end in one piece of memory: each event's name, then its payload. Adding
// copies the two texts into memory kept from earlier batches, so a steady flow allocates nothing.
class EventBatch {
 public:
  void add(std::string_view name, std::string_view payload) {
    bytes_.append(name).append(payload);
    events_.push_back({bytes_.size(), name.size()});
  }

  std::size_t size() const { return events_.size(); }
  bool empty() const { return events_.empty(); }
  std::string_view name(std::size_t i) const { return {bytes_.data() + start(i), events_[i].nameSize}; }
  std::string_view payload(std::size_t i) const {
    const std::size_t from = start(i) + events_[i].nameSize;
    return {bytes_.data() + from, events_[i].end - from};
  }

  // Appends the events of other from index first on.
  void append(const EventBatch& other, std::size_t first = 0) {
    if (first >= other.size()) return;
    const std::size_t base = other.start(first);
    const std::size_t offset = bytes_.size();
    bytes_.append(other.bytes_, base, std::string::npos);
    for (std::size_t i = first; i < other.size(); ++i)
      events_.push_back({offset + (other.events_[i].end - base), other.events_[i].nameSize});
  }

  // Moves every event of other to the end of this batch, leaving other empty.
  void take(EventBatch& other) {
    if (empty()) swap(other);
    else append(other);
    other.clear();
  }

  // Empties the batch; keeps its memory for the next events unless a burst made it large.
  void clear() {
    constexpr std::size_t kKeptBytes = 256 * 1024;
    if (bytes_.capacity() > kKeptBytes) {
      bytes_ = std::string();
      events_ = std::vector<Entry>();
    }
    bytes_.clear();
    events_.clear();
  }

  void swap(EventBatch& other) noexcept {
    bytes_.swap(other.bytes_);
    events_.swap(other.events_);
  }

 private:
  struct Entry {
    std::size_t end;       // where the event's payload ends in bytes_
    std::size_t nameSize;  // the name comes first, the payload right after it
  };

  std::size_t start(std::size_t i) const { return i == 0 ? 0 : events_[i - 1].end; }

  std::string bytes_;
  std::vector<Entry> events_;
};

// The callbacks by event name and the events received but not yet delivered. Every delivery task
// holds it, so a task that runs after the client is gone finds it dead and does nothing. Events wait
// in one inbox and a single task delivers all of them, so a busy main thread gets one task per
// batch rather than one per event.
class Dispatcher : public std::enable_shared_from_this<Dispatcher> {
 public:
  using CallbackList = std::shared_ptr<const std::vector<EventCallback>>;
  using Callbacks = std::map<std::string, CallbackList, std::less<>>;

  explicit Dispatcher(Executor post) : post_(std::move(post)) {}

  void add(const std::string& name, EventCallback callback) {
    std::lock_guard lock(mutex_);
    auto list = callbacks_.count(name) ? std::make_shared<std::vector<EventCallback>>(*callbacks_[name])
                                       : std::make_shared<std::vector<EventCallback>>();
    list->push_back(std::move(callback));
    callbacks_[name] = std::move(list);
  }

  // Returns the removed list, so that it is destroyed outside the lock.
  CallbackList remove(const std::string& name) {
    std::lock_guard lock(mutex_);
    const auto it = callbacks_.find(name);
    if (it == callbacks_.end()) return nullptr;
    CallbackList removed = std::move(it->second);
    callbacks_.erase(it);
    return removed;
  }

  // Ends every delivery; returns the callbacks, so that they are destroyed outside the lock. Called
  // from another thread than the one delivering, it waits for a running callback to return.
  Callbacks kill() {
    std::lock_guard delivering(delivering_);
    std::lock_guard lock(mutex_);
    alive_ = false;
    inbox_.clear();
    Callbacks dropped;
    dropped.swap(callbacks_);
    return dropped;
  }

  // Moves the events into the inbox, leaving events empty. Throws whatever the executor throws; the
  // events stay in the inbox and go with the next batch.
  void push(EventBatch& events) {
    {
      std::lock_guard lock(mutex_);
      inbox_.take(events);
      if (drainPosted_) return;
      drainPosted_ = true;
    }
    try {
      postDrain();
    } catch (...) {
      std::lock_guard lock(mutex_);
      drainPosted_ = false;  // the next event tries again
      throw;
    }
  }

 private:
  void postDrain() {
    post_([self = shared_from_this()] { self->drain(); });
  }

  void drain() {
    EventBatch batch;
    {
      std::lock_guard lock(mutex_);
      if (!alive_) return;
      batch.swap(inbox_);
      inbox_.swap(spare_);  // the memory of the last batch delivered takes the next events
      drainPosted_ = false;
    }
    std::string payload;  // one text for every event of the batch, reused
    for (std::size_t i = 0; i < batch.size(); ++i) {
      std::unique_lock delivering(delivering_);
      CallbackList list;
      {
        std::lock_guard lock(mutex_);
        if (!alive_) return;
        const auto it = callbacks_.find(batch.name(i));
        if (it != callbacks_.end()) list = it->second;  // a callback may change the lists meanwhile
      }
      if (!list) continue;
      payload.assign(batch.payload(i));
      try {
        for (const auto& callback : *list) {
          // kill() writes alive_ holding delivering_, which this thread holds: only a callback
          // destroying the client can have changed it.
          if (!alive_) return;
          callback(payload);
        }
      } catch (...) {
        delivering.unlock();
        requeue(batch, i + 1);  // the events after the failing one still come, in order
        throw;
      }
    }
    batch.clear();
    std::lock_guard lock(mutex_);
    spare_.swap(batch);
  }

  // Puts the events of batch from index first on before those in the inbox.
  void requeue(const EventBatch& batch, std::size_t first) {
    bool post = false;
    {
      std::lock_guard lock(mutex_);
      if (!alive_ || first >= batch.size()) return;
      EventBatch rest;
      rest.append(batch, first);
      rest.append(inbox_);
      inbox_.swap(rest);
      post = !drainPosted_;
      drainPosted_ = true;
    }
    if (post) postDrain();
  }

  const Executor post_;
  // Held while callbacks run; recursive, since a callback may destroy the client.
  std::recursive_mutex delivering_;
  std::mutex mutex_;
  bool alive_ = true;  // written under both locks
  bool drainPosted_ = false;
  Callbacks callbacks_;
  EventBatch inbox_;
  EventBatch spare_;  // empty; memory for the inbox after the next drain
};

// Tasks that the WebSocket stream hands the network thread, run one after another within one
// io_context handler. Beast completes each read of a frame already in its buffer by posting it;
// posted to the io_context, every one would wait behind a poll of the sockets (an epoll_wait call),
// once per frame. Network thread only.
class TaskChain {
 public:
  explicit TaskChain(asio::io_context& ioc) : ioc_(ioc) {}

  template <class F>
  void push(F&& f) {
    tasks_.push_back(std::make_unique<Task<std::decay_t<F>>>(std::forward<F>(f)));
    if (!running_) schedule();
  }

 private:
  // Tasks run before the io_context's own handlers get their turn.
  static constexpr int kTurn = 64;

  struct TaskBase {
    virtual ~TaskBase() = default;
    virtual void run() = 0;
  };
  template <class F>
  struct Task final : TaskBase {
    template <class G>
    explicit Task(G&& g) : f(std::forward<G>(g)) {}
    void run() override { std::move(f)(); }
    F f;
  };

  void schedule() {
    if (posted_) return;
    posted_ = true;
    asio::post(ioc_, [this] { run(); });
  }

  void run() {
    posted_ = false;
    running_ = true;
    struct Yield {
      TaskChain& chain;
      ~Yield() {
        chain.running_ = false;
        if (!chain.tasks_.empty()) chain.schedule();
      }
    } yield{*this};
    for (int n = 0; n < kTurn && !tasks_.empty(); ++n) {
      const std::unique_ptr<TaskBase> task = std::move(tasks_.front());
      tasks_.pop_front();
      task->run();
    }
  }

  asio::io_context& ioc_;
  std::deque<std::unique_ptr<TaskBase>> tasks_;
  bool running_ = false;
  bool posted_ = false;
};

// The executor of the connection's streams: their work goes through the task chain.
class ChainExecutor {
 public:
  ChainExecutor(TaskChain& chain, asio::io_context& ioc) noexcept : chain_(&chain), ioc_(&ioc) {}

  asio::execution_context& query(asio::execution::context_t) const noexcept { return *ioc_; }
  static constexpr asio::execution::blocking_t query(asio::execution::blocking_t) noexcept {
    return asio::execution::blocking.never;
  }
  ChainExecutor require(asio::execution::blocking_t::never_t) const noexcept { return *this; }
  // Work is counted anyway: the client's work guard keeps the io_context running until its end.
  // (Beast keeps what this returns, so it must be a value.)
  ChainExecutor require(asio::execution::outstanding_work_t::tracked_t) const noexcept { return *this; }

  template <class F>
  void execute(F&& f) const {
    chain_->push(std::forward<F>(f));
  }

  friend bool operator==(const ChainExecutor& a, const ChainExecutor& b) noexcept { return a.chain_ == b.chain_; }
  friend bool operator!=(const ChainExecutor& a, const ChainExecutor& b) noexcept { return a.chain_ != b.chain_; }

 private:
  TaskChain* chain_;
  asio::io_context* ioc_;
};

// One connection attempt and, when it succeeds, the connection. Lives on the network thread.
class Session {
 public:
  virtual ~Session() = default;
  virtual void start() = 0;
  virtual void send(std::string frame) = 0;
  // Says goodbye to the server (DISCONNECT, then the WebSocket close) and ends.
  virtual void closeByClient() = 0;
  // Ends at once, without a word to the server.
  virtual void abort() = 0;
  virtual bool connected() const = 0;
};

}  // namespace

namespace detail {

struct ClientImpl {
  ClientImpl(ClientConfig configIn, Address addressIn);
  ~ClientImpl();

  void log(LogLevel level, const std::string& text) const;
  // Hands events to the dispatcher, logging when the executor refuses them.
  void handOver(EventBatch& events);
  void emit(const std::string& name, std::string_view payload);

  // Network thread only.
  // An event received, for the next batch handed over.
  void collect(std::string_view name, std::string_view payload) { received.add(name, payload); }
  // Hands the events collected so far to the main thread, as one batch.
  void flushReceived() {
    if (!received.empty()) handOver(received);
  }
  // The events collected so far, then this one.
  void deliver(std::string_view name, std::string_view payload) {
    collect(name, payload);
    flushReceived();
  }
  void doOpen();
  void doClose();
  void doEmit(const std::string& name, std::string frame);
  void startAttempt();
  void scheduleReconnect();
  bool isCurrent(const Session* s) const { return session.get() == s; }
  void onConnected(Session* s);
  void onEnded(Session* s, bool wasConnected, const std::string& reason, const std::string& detail, bool mayReconnect);

  const ClientConfig config;
  const Address address;
  const std::shared_ptr<Dispatcher> dispatcher;
  // Made only for a TLS address: making one starts OpenSSL, a few milliseconds of the client's start.
  std::optional<ssl::context> tls;
  asio::io_context ioc{1};
  asio::executor_work_guard<asio::io_context::executor_type> work{ioc.get_executor()};
  TaskChain chain{ioc};  // after ioc: its tasks hold sessions, whose sockets need the io_context
  std::atomic<bool> connected{false};

  // Touched on the network thread only.
  asio::steady_timer reconnectTimer{ioc};
  std::shared_ptr<Session> session;
  EventBatch received;  // decoded from frames already read, not yet handed over
  bool wanted = false;
  bool reconnectPending = false;
  unsigned reconnectGeneration = 0;
  Backoff backoff{config.reconnectDelay, config.reconnectDelayMax};

  std::thread thread;
};

}  // namespace detail

using detail::ClientImpl;

namespace {

// Beast's unlimited rate, and a call to beforeRead each time the stream is about to read from the
// socket: by then every frame read so far has been handled, so that is when the events they held
// are handed over, as one batch.
class ReadWatch {
 public:
  std::function<void()> beforeRead;

 private:
  friend class beast::rate_policy_access;
  static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  std::size_t available_read_bytes() {
    if (beforeRead) beforeRead();
    return kAll;
  }
  std::size_t available_write_bytes() const noexcept { return kAll; }
  void transfer_read_bytes(std::size_t) const noexcept {}
  void transfer_write_bytes(std::size_t) const noexcept {}
  void on_timer() const noexcept {}
};

// A stream that reads its next layer in blocks of up to kSocketBlock bytes and hands them out as
// asked. The WebSocket stream asks for at most 1,536 bytes at a time; without this, a flood of
// small frames would cost a system call per 1,536 bytes.
template <class Next>
class BlockReader : public beast::buffered_read_stream<Next, beast::flat_static_buffer<kSocketBlock>> {
  using Base = beast::buffered_read_stream<Next, beast::flat_static_buffer<kSocketBlock>>;

 public:
  template <class... Args>
  explicit BlockReader(Args&&... args) : Base(std::forward<Args>(args)...) {
    this->capacity(kSocketBlock);
  }

  // For the TLS stream above.
  using lowest_layer_type = beast::lowest_layer_type<Next>;
  lowest_layer_type& lowest_layer() noexcept { return beast::get_lowest_layer(this->next_layer()); }
  const lowest_layer_type& lowest_layer() const noexcept { return beast::get_lowest_layer(this->next_layer()); }
};

// The WebSocket close ends the layer below the reader.
template <class Next>
void teardown(beast::role_type role, BlockReader<Next>& stream, error_code& ec) {
  using websocket::teardown;
  teardown(role, stream.next_layer(), ec);
}

template <class Next, class Handler>
void async_teardown(beast::role_type role, BlockReader<Next>& stream, Handler&& handler) {
  using websocket::async_teardown;
  async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

template <bool Tls>
class SessionT final : public Session, public std::enable_shared_from_this<SessionT<Tls>> {
  // A TCP stream whose handlers run through the client's task chain.
  using Tcp = beast::basic_stream<tcp, ChainExecutor, ReadWatch>;
  // Read in blocks: under TLS below the decryption, so that the socket is read in blocks too.
  using Next = std::conditional_t<Tls, beast::ssl_stream<BlockReader<Tcp>>, BlockReader<Tcp>>;

 public:
  template <class... Args>
  explicit SessionT(ClientImpl& owner, Args&&... args)
      : owner_(owner), resolver_(owner.ioc), watchdog_(owner.ioc), ws_(std::forward<Args>(args)...) {
    beast::get_lowest_layer(ws_).rate_policy().beforeRead = [&owner] { owner.flushReceived(); };
  }

  void start() override {
    connectBy_ = std::chrono::steady_clock::now() + owner_.config.connectTimeout;
    armWatchdog(owner_.config.connectTimeout);
    resolver_.async_resolve(owner_.address.host, std::to_string(owner_.address.port),
                            [self = this->shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                              self->onResolved(ec, results);
                            });
  }

  void send(std::string frame) override {
    if (done_ || closing_ || !wsOpen_) return;
    if (static_cast<std::int64_t>(frame.size()) > maxPayload_) {
      owner_.log(LogLevel::Error, "Refused to send a frame of " + std::to_string(frame.size()) +
                                      " bytes, over the server's maxPayload of " + std::to_string(maxPayload_) +
                                      " bytes");
      return;
    }
    queue(std::move(frame));
  }

  void closeByClient() override {
    if (done_ || closing_) return;
    if (!wsOpen_) return abort();
    const bool wasConnected = connected_;
    closing_ = true;
    connected_ = false;
    armWatchdog(kCloseTimeout);
    queue(wasConnected ? "41" : "");
  }

  void abort() override {
    done_ = true;
    shutdownTransport();
  }

  bool connected() const override { return connected_ && !done_; }

 private:
  void onResolved(error_code ec, const tcp::resolver::results_type& results) {
    if (done_) return;
    if (ec) return end("transport close", "cannot resolve " + owner_.address.host + ": " + ec.message());
    beast::get_lowest_layer(ws_).async_connect(
        results, [self = this->shared_from_this()](error_code ec, const tcp::endpoint&) { self->onTcp(ec); });
  }

  void onTcp(error_code ec) {
    if (done_) return;
    if (ec) return end("transport close", ec.message());
    beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ec);
    if constexpr (Tls) {
      if (!verifyServerName()) return end("transport close", "cannot set up the TLS host name check");
      ws_.next_layer().async_handshake(ssl::stream_base::client,
                                       [self = this->shared_from_this()](error_code ec) { self->onTls(ec); });
    } else {
      startWebSocket();
    }
  }

  // Sends the host name (SNI) and makes the handshake check that the certificate names the host.
  bool verifyServerName() {
    SSL* handle = ws_.next_layer().native_handle();
    const std::string& host = owner_.address.host;
    error_code ec;
    asio::ip::make_address(host, ec);
    const bool isIp = !ec;
    if (!isIp && SSL_set_tlsext_host_name(handle, host.c_str()) != 1) return false;
    X509_VERIFY_PARAM* param = SSL_get0_param(handle);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    return (isIp ? X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str())
                 : X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size())) == 1;
  }

  void onTls(error_code ec) {
    if (done_) return;
    if (ec) {
      const long result = SSL_get_verify_result(ws_.next_layer().native_handle());
      const std::string why = result != X509_V_OK
                                  ? std::string("certificate refused: ") + X509_verify_cert_error_string(result)
                                  : "TLS handshake failed: " + ec.message();
      return end("transport close", why);
    }
    startWebSocket();
  }

  void startWebSocket() {
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = owner_.config.connectTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();  // the Engine.IO ping watches the line
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    ws_.read_message_max(0);  // frames over maxPayload are dropped by onRead instead
    ws_.async_handshake(owner_.address.hostHeader, kTarget,
                        [self = this->shared_from_this()](error_code ec) { self->onHandshake(ec); });
  }

  void onHandshake(error_code ec) {
    if (done_) return;
    if (ec) return end("transport close", "WebSocket handshake failed: " + ec.message());
    wsOpen_ = true;
    readNext();
  }

  void readNext() {
    ws_.async_read_some(readBuffer_, kReadChunk,
                        [self = this->shared_from_this()](error_code ec, std::size_t) { self->onRead(ec); });
  }

  void onRead(error_code ec) {
    if (done_) return;
    if (ec) {
      if (closing_) return abort();
      return end("transport close", ec == websocket::error::closed ? "the server closed the WebSocket" : ec.message());
    }
    if (discarding_) {
      readBuffer_.clear();
    } else if (static_cast<std::int64_t>(readBuffer_.size()) > maxPayload_) {
      owner_.log(LogLevel::Warning,
                 "Refused a frame from the server over maxPayload (" + std::to_string(maxPayload_) + " bytes)");
      discarding_ = true;
      readBuffer_.clear();
    }
    if (ws_.is_message_done()) {
      if (discarding_) {
        discarding_ = false;
      } else if (!ws_.got_text()) {
        owner_.log(LogLevel::Warning, "Dropped a binary frame from the server");
      } else {
        const auto data = readBuffer_.data();
        handleFrame(std::string_view(static_cast<const char*>(data.data()), data.size()));
      }
      readBuffer_.clear();
    }
    if (!done_) readNext();
  }

  void handleFrame(std::string_view frame) {
    if (closing_) return;
    const Packet packet = decodePacket(frame);
    switch (packet.kind) {
      case PacketKind::Open:
        if (opened_) return owner_.log(LogLevel::Warning, "Ignored a second open packet from the server");
        opened_ = true;
        maxPayload_ = packet.open.maxPayload;
        pingDeadline_ = milliseconds(packet.open.pingIntervalMs + packet.open.pingTimeoutMs);
        pingBy_ = std::chrono::steady_clock::now() + pingDeadline_;
        armPingWatchdog();
        return queue("40");
      case PacketKind::Ping:
        if (opened_) {
          pingBy_ = std::chrono::steady_clock::now() + pingDeadline_;
          armPingWatchdog();
        }
        return queue("3");
      case PacketKind::Pong:
      case PacketKind::Noop:
      case PacketKind::Upgrade: return;
      case PacketKind::Close: return end("transport close", "the server closed the Engine.IO session");
      case PacketKind::Connect:
        if (!opened_ || connected_)
          return owner_.log(LogLevel::Warning, "Ignored an unexpected CONNECT from the server");
        connected_ = true;
        armPingWatchdog();
        return owner_.onConnected(this);
      case PacketKind::Disconnect: return end("io server disconnect", "the server closed the socket.io session", false);
      case PacketKind::ConnectError:
        owner_.log(LogLevel::Error, "The server refused the connection: " + shorten(packet.payload));
        return end("io server disconnect", "connection refused by the server", false);
      case PacketKind::Event:
        if (!connected_) return owner_.log(LogLevel::Warning, "Dropped an event that came before CONNECT");
        if (isReserved(packet.name))
          return owner_.log(LogLevel::Warning,
                            "Dropped an event from the server with a reserved name \"" + packet.name + "\"");
        if (packet.wantsAck)
          owner_.log(LogLevel::Debug, "Event \"" + packet.name + "\" asks for an acknowledgement; none is sent");
        if (owner_.isCurrent(this)) owner_.collect(packet.name, packet.payload);
        return;
      case PacketKind::Ack: return owner_.log(LogLevel::Warning, "Dropped an ACK packet from the server");
      case PacketKind::Binary:
        return owner_.log(LogLevel::Warning, "Dropped a binary packet from the server (not supported)");
      case PacketKind::OtherNamespace:
        return owner_.log(LogLevel::Warning, "Dropped a packet for a namespace other than \"/\"");
      case PacketKind::Invalid:
        return owner_.log(LogLevel::Warning,
                          "Dropped a bad packet from the server (" + packet.error + "): " + shorten(frame));
    }
  }

  void queue(std::string frame) {
    if (!frame.empty()) outbox_.push_back(std::move(frame));
    if (!writing_) writeNext();
  }

  void writeNext() {
    if (outbox_.empty()) {
      if (closing_) closeWebSocket();
      return;
    }
    writing_ = true;
    ws_.text(true);
    ws_.async_write(asio::buffer(outbox_.front()),
                    [self = this->shared_from_this()](error_code ec, std::size_t) { self->onWritten(ec); });
  }

  void onWritten(error_code ec) {
    writing_ = false;
    if (done_) return;
    if (ec) {
      if (closing_) return abort();
      return end("transport close", ec.message());
    }
    outbox_.pop_front();
    writeNext();
  }

  void closeWebSocket() {
    if (closeSent_) return;
    closeSent_ = true;
    ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](error_code) { self->abort(); });
  }

  void armWatchdog(milliseconds after) {
    watchdog_.expires_after(after);
    watchdog_.async_wait([self = this->shared_from_this()](error_code ec) { self->onWatchdog(ec); });
  }

  // The ping deadline, but until the server answers our CONNECT no later than the attempt's own
  // deadline: pings alone do not keep an unanswered attempt going.
  void armPingWatchdog() {
    const auto by = connected_ ? pingBy_ : std::min(pingBy_, connectBy_);
    armWatchdog(std::chrono::duration_cast<milliseconds>(by - std::chrono::steady_clock::now()));
  }

  void onWatchdog(error_code ec) {
    if (ec || done_ || watchdog_.expiry() > std::chrono::steady_clock::now()) return;
    if (closing_) return abort();
    if (connected_) return end("ping timeout", "no ping from the server in time");
    end("transport close", "no answer from the server in time");
  }

  // Ends the session and tells the client, which ignores sessions it no longer owns.
  void end(const std::string& reason, const std::string& detail, bool mayReconnect = true) {
    if (done_) return;
    const bool wasConnected = connected_;
    abort();
    owner_.onEnded(this, wasConnected, reason, detail, mayReconnect);
  }

  void shutdownTransport() {
    resolver_.cancel();
    watchdog_.cancel();
    error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
  }

  ClientImpl& owner_;
  tcp::resolver resolver_;
  asio::steady_timer watchdog_;
  websocket::stream<Next> ws_;
  beast::flat_buffer readBuffer_;
  std::deque<std::string> outbox_;
  milliseconds pingDeadline_{0};
  std::chrono::steady_clock::time_point connectBy_;  // the attempt's deadline for the CONNECT answer
  std::chrono::steady_clock::time_point pingBy_;     // the next ping is due by then
  std::int64_t maxPayload_ = kDefaultMaxPayload;
  bool wsOpen_ = false;     // the WebSocket handshake is done
  bool opened_ = false;     // the Engine.IO open packet has come
  bool connected_ = false;  // the server has answered our CONNECT
  bool closing_ = false;    // closeByClient() is under way
  bool closeSent_ = false;
  bool writing_ = false;
  bool discarding_ = false;  // dropping the rest of a frame over maxPayload
  bool done_ = false;
};

}  // namespace

ClientImpl::ClientImpl(ClientConfig configIn, Address addressIn)
    : config(std::move(configIn)),
      address(std::move(addressIn)),
      dispatcher(std::make_shared<Dispatcher>(config.post)) {
  if (address.tls) {
    tls.emplace(ssl::context::tls_client);
    tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                     ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    tls->set_verify_mode(ssl::verify_peer);
    error_code ec;
    tls->set_default_verify_paths(ec);
    if (ec) log(LogLevel::Warning, "Cannot load the system's trusted certificates: " + ec.message());
    if (!config.caFile.empty()) {
      tls->load_verify_file(config.caFile, ec);
      if (ec) throw std::runtime_error("Cannot load the CA file " + config.caFile + ": " + ec.message());
    }
  }
  thread = std::thread([this] {
    for (;;) {
      try {
        ioc.run();
        return;
      } catch (const std::exception& e) {
        log(LogLevel::Error, std::string("Network thread: ") + e.what());
      }
    }
  });
}

ClientImpl::~ClientImpl() {
  const auto dropped = dispatcher->kill();
  asio::post(ioc, [this] {
    wanted = false;
    reconnectTimer.cancel();
    if (session) session->abort();
    session.reset();
    ioc.stop();
  });
  work.reset();
  thread.join();
}

void ClientImpl::log(LogLevel level, const std::string& text) const {
  if (config.log) return config.log(level, text);
  if (level >= LogLevel::Warning) std::cerr << "net: " << text << '\n';
}

void ClientImpl::handOver(EventBatch& events) {
  try {
    dispatcher->push(events);
  } catch (const std::exception& e) {
    log(LogLevel::Error, std::string("Cannot hand over a received event: ") + e.what());
  }
}

void ClientImpl::emit(const std::string& name, std::string_view payload) {
  if (isReserved(name)) return log(LogLevel::Error, "Not sent: \"" + name + "\" is a reserved event name");
  asio::post(ioc, [this, name, frame = encodeEvent(name, payload)]() mutable { doEmit(name, std::move(frame)); });
}

void ClientImpl::doOpen() {
  wanted = true;
  if (session || reconnectPending) return;
  backoff.reset();
  startAttempt();
}

void ClientImpl::doClose() {
  wanted = false;
  reconnectPending = false;
  reconnectTimer.cancel();
  if (!session) return;
  const auto closing = std::move(session);
  session.reset();
  const bool wasConnected = closing->connected();
  connected = false;
  closing->closeByClient();
  if (wasConnected) {
    log(LogLevel::Info, "Disconnected (io client disconnect)");
    deliver("disconnect", "io client disconnect");
  }
}

void ClientImpl::doEmit(const std::string& name, std::string frame) {
  if (session && session->connected()) return session->send(std::move(frame));
  log(LogLevel::Warning, "Not connected: event \"" + name + "\" was not sent");
}

void ClientImpl::startAttempt() {
  reconnectPending = false;
  const ChainExecutor executor(chain, ioc);
  if (address.tls) session = std::make_shared<SessionT<true>>(*this, executor, *tls);
  else session = std::make_shared<SessionT<false>>(*this, executor);
  session->start();
}

void ClientImpl::scheduleReconnect() {
  const milliseconds delay = backoff.next();
  reconnectPending = true;
  const unsigned generation = ++reconnectGeneration;
  log(LogLevel::Info, "Reconnecting in " + std::to_string(delay.count()) + " ms");
  reconnectTimer.expires_after(delay);
  reconnectTimer.async_wait([this, generation](error_code ec) {
    if (ec || generation != reconnectGeneration || !reconnectPending || !wanted || session) return;
    startAttempt();
  });
}

void ClientImpl::onConnected(Session* s) {
  if (!isCurrent(s)) return;
  backoff.reset();
  connected = true;
  log(LogLevel::Info, "Connected to " + address.hostHeader);
  deliver("connect", "");
}

void ClientImpl::onEnded(Session* s, bool wasConnected, const std::string& reason, const std::string& detail,
                         bool mayReconnect) {
  if (!isCurrent(s)) return;
  const auto ended = std::move(session);  // keeps s alive until this returns
  session.reset();
  connected = false;
  if (wasConnected) {
    log(LogLevel::Info, "Disconnected (" + reason + "): " + detail);
    deliver("disconnect", reason);
  } else {
    log(LogLevel::Warning, "Cannot connect to " + address.hostHeader + ": " + detail);
  }
  if (!mayReconnect) wanted = false;
  if (wanted && config.autoReconnect) scheduleReconnect();
}

SocketIoClient::SocketIoClient(ClientConfig config) {
  if (!config.post) throw std::invalid_argument("SocketIoClient needs an executor for received events");
  auto address = parseAddress(config.address);
  if (!address) throw std::invalid_argument("Not a server address: \"" + config.address + "\"");
  impl_ = std::make_unique<ClientImpl>(std::move(config), std::move(*address));
}

SocketIoClient::~SocketIoClient() = default;

void SocketIoClient::open() {
  asio::post(impl_->ioc, [impl = impl_.get()] { impl->doOpen(); });
}

void SocketIoClient::close() {
  asio::post(impl_->ioc, [impl = impl_.get()] { impl->doClose(); });
}

bool SocketIoClient::isConnected() const { return impl_->connected.load(); }

void SocketIoClient::on(const std::string& event, EventCallback callback) {
  impl_->dispatcher->add(event, std::move(callback));
}

void SocketIoClient::off(const std::string& event) { impl_->dispatcher->remove(event); }

void SocketIoClient::emit(const std::string& event) { impl_->emit(event, {}); }

void SocketIoClient::emit(const std::string& event, const std::string& jsonText) {
  if (!nlohmann::json::accept(jsonText)) {
    impl_->log(LogLevel::Error, "Not sent: the payload of \"" + event + "\" is not valid JSON");
    return;
  }
  impl_->emit(event, jsonText);
}

void SocketIoClient::deliverAsReceived(const std::string& event, std::string payload) {
  EventBatch one;
  one.add(event, payload);
  impl_->handOver(one);
}

}  // namespace net
