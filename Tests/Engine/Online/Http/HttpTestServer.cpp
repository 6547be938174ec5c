/*
 * Turns a route's path into an answer in one static function, Answer, and serves that answer over
 * two loopback listeners owned by FImpl. The httplib server runs Handle on its worker threads; the
 * raw server runs ServeRawConnection on a single thread. Both build an FHttpTransfer from the
 * request, call Answer and write the reply out. Answer only marks a reply as held or delayed:
 * Handle does the waiting, on a mutex and condition variable shared with ReleaseHeld, GetNumHeld
 * and the destructor. Construction returns once both ports accept connections, and destruction
 * wakes the waiting handlers before it joins any thread.
 */
#include "HttpTestServer.h"

#include "HttpModule.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace HttpTestServerPrivate
{
FString PathOf(const FString& URL)
{
	const std::string_view Text = URL.View();
	const size_t Scheme = Text.find("://");
	const size_t Slash = Text.find('/', Scheme == std::string_view::npos ? 0 : Scheme + 3);
	return Slash == std::string_view::npos ? FString(TEXT("/")) : FString(Text.substr(Slash));
}

// Skips the scheme's colon the same way, and atoi stops at the first character that is no digit,
// so "81/echo" gives 81. The servers hand Answer a bare path, which has no port and so reads as
// 80.
int32 PortOf(const FString& URL)
{
	const std::string_view Text = URL.View();
	const size_t Scheme = Text.find("://");
	const size_t Colon = Text.find(':', Scheme == std::string_view::npos ? 0 : Scheme + 3);
	return Colon == std::string_view::npos ? 80 : std::atoi(std::string(Text.substr(Colon + 1)).c_str());
}

// The raw server's side of one connection: reads one request (its head, then a body of the
// announced length), answers the route and closes. False when the client sent no whole request.
bool ServeRawConnection(int Client)
{
	std::string In;
	char Chunk[4096];
	size_t HeadEnd = std::string::npos;
	size_t BodyLength = 0;
	for (;;)
	{
		// The head is looked for until it is found once; later rounds only wait for the rest of
		// the body.
		if (HeadEnd == std::string::npos)
		{
			HeadEnd = In.find("\r\n\r\n");
			if (HeadEnd != std::string::npos)
			{
				std::string Head = In.substr(0, HeadEnd);
				// Only this copy is lowered, so the length is found in any case while the headers
				// parsed from In further down keep their spelling.
				for (char& Char : Head)
				{
					Char = char(std::tolower(static_cast<unsigned char>(Char)));
				}
				// The leading line break ties the match to the start of a header line, so a name
				// that merely ends in "content-length" does not count. The 17 below is the length
				// of this search text; strtoull then skips spaces and stops at the line's end.
				// Without the header the body length stays 0.
				const size_t Length = Head.find("\r\ncontent-length:");
				if (Length != std::string::npos)
				{
					BodyLength = size_t(std::strtoull(Head.c_str() + Length + 17, nullptr, 10));
				}
			}
		}
		// The 4 is the blank line that ends the head: with HeadEnd at 50 and a body of 10, the
		// request is whole at 64 bytes.
		if (HeadEnd != std::string::npos && In.size() >= HeadEnd + 4 + BodyLength)
		{
			break;
		}
		const ssize_t Received = recv(Client, Chunk, sizeof(Chunk), 0);
		// Zero means the client closed its side; a negative value is an error or the receive
		// timeout set by ListenRaw.
		if (Received <= 0)
		{
			return false;
		}
		In.append(Chunk, size_t(Received));
	}

	// "VERB target HTTP/1.1", then headers.
	const size_t LineEnd = In.find("\r\n");
	const std::string_view Line(In.data(), LineEnd);
	const size_t FirstSpace = Line.find(' ');
	const size_t SecondSpace = Line.find(' ', FirstSpace + 1);
	if (FirstSpace == std::string_view::npos || SecondSpace == std::string_view::npos)
	{
		return false;
	}
	FHttpTransfer Transfer;
	Transfer.Verb = FString(Line.substr(0, FirstSpace));
	Transfer.URL = FString(Line.substr(FirstSpace + 1, SecondSpace - FirstSpace - 1));
	// With no headers at all, HeadEnd equals LineEnd, and the unsigned subtraction would wrap to a
	// huge length; the check makes the view empty instead.
	std::string_view Headers(In.data() + LineEnd + 2, HeadEnd >= LineEnd + 2 ? HeadEnd - LineEnd - 2 : 0);
	while (!Headers.empty())
	{
		const size_t End = Headers.find("\r\n");
		const std::string_view Header = Headers.substr(0, End);
		if (const size_t Colon = Header.find(':'); Colon != std::string_view::npos)
		{
			std::string_view Value = Header.substr(Colon + 1);
			while (!Value.empty() && Value.front() == ' ')
			{
				Value.remove_prefix(1);
			}
			Transfer.Headers.Append(FString(Header.substr(0, Colon)), FString(Value));
		}
		// The view ends before the blank line, so the last header has no line break after it and
		// empties the view, which ends the loop.
		Headers = End == std::string_view::npos ? std::string_view() : Headers.substr(End + 2);
	}
	Transfer.Content.SetNumUninitialized(int32(BodyLength));
	if (BodyLength > 0)
	{
		std::memcpy(Transfer.Content.GetData(), In.data() + HeadEnd + 4, BodyLength);
	}

	// The status goes out as three digits whatever it is, as a server that does not check would.
	const FFakeHttpAnswer Reply = FHttpTestServer::Answer(Transfer);
	char Status[64];
	std::snprintf(Status, sizeof(Status), "HTTP/1.1 %03d Raw\r\n", int(Reply.Code));
	std::string Out = Status;
	for (const TPair<FString, FString>& Header : Reply.Headers.Pairs)
	{
		Out += Header.Key.ToStdString() + ": " + Header.Value.ToStdString() + "\r\n";
	}
	// A HEAD reply still announces the length of the body but sends none of it.
	const bool bHead = Transfer.Verb == TEXT("HEAD");
	Out += "Content-Length: " + std::to_string(Reply.Content.Num()) + "\r\nConnection: close\r\n\r\n";
	if (!bHead && Reply.Content.Num() > 0)
	{
		Out.append(reinterpret_cast<const char*>(Reply.Content.GetData()), size_t(Reply.Content.Num()));
	}
	// One send may take only part of the data, so the loop goes on from what was accepted.
	// MSG_NOSIGNAL turns a connection closed by the client into an error return; without it the
	// signal would end the test program.
	for (size_t Sent = 0; Sent < Out.size();)
	{
		const ssize_t Wrote = send(Client, Out.data() + Sent, Out.size() - Sent, MSG_NOSIGNAL);
		if (Wrote <= 0)
		{
			return false;
		}
		Sent += size_t(Wrote);
	}
	return true;
}
}

struct FHttpTestServer::FImpl
{
	httplib::Server Server;
	int32 Port = 0;
	std::thread Listener;
	// Guards NumHeld, bReleased and bStopping. Wake is notified after either flag changes.
	mutable std::mutex Mutex;
	std::condition_variable Wake;
	int32 NumHeld = 0;
	bool bReleased = false;
	bool bStopping = false;
	// The raw server: a listening socket and the thread that serves its connections one by one.
	int RawSocket = -1;
	int32 RawPort = 0;
	std::thread RawListener;
	// Atomic because the raw thread reads it without taking Mutex.
	std::atomic<bool> bRawStopping = false;

	void ListenRaw()
	{
		RawSocket = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in Address{};
		Address.sin_family = AF_INET;
		Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		Address.sin_port = 0;
		socklen_t Size = sizeof(Address);
		bind(RawSocket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address));
		// Port 0 lets the system choose, so the real port has to be read back after the bind. The
		// socket listens before the thread starts, which lets an early client queue until the
		// first accept.
		getsockname(RawSocket, reinterpret_cast<sockaddr*>(&Address), &Size);
		listen(RawSocket, 16);
		RawPort = int32(ntohs(Address.sin_port));
		RawListener = std::thread([this]
		{
			while (!bRawStopping)
			{
				const int Client = accept(RawSocket, nullptr, nullptr);
				if (Client < 0)
				{
					if (errno == EINTR)
					{
						continue;
					}
					// Any other failure ends the thread, including the one StopRaw causes by
					// shutting the socket down.
					return;
				}
				// A client that stops sending does not hold the server for ever.
				timeval Timeout{5, 0};
				setsockopt(Client, SOL_SOCKET, SO_RCVTIMEO, &Timeout, sizeof(Timeout));
				HttpTestServerPrivate::ServeRawConnection(Client);
				close(Client);
			}
		});
	}

	void StopRaw()
	{
		// Set before the shutdown, so a thread busy with a connection sees it on its next round.
		// The socket is closed only after the join, since the thread may still use the descriptor
		// until then.
		bRawStopping = true;
		// Wakes the accept that waits on it.
		shutdown(RawSocket, SHUT_RDWR);
		RawListener.join();
		close(RawSocket);
	}

	void Handle(const httplib::Request& In, httplib::Response& Out)
	{
		FHttpTransfer Transfer;
		Transfer.Verb = FString(In.method);
		Transfer.URL = FString(In.path);
		for (const auto& [Name, Value] : In.headers)
		{
			Transfer.Headers.Append(FString(Name), FString(Value));
		}
		Transfer.Content.SetNumUninitialized(int32(In.body.size()));
		if (!In.body.empty())
		{
			std::memcpy(Transfer.Content.GetData(), In.body.data(), In.body.size());
		}
		const FFakeHttpAnswer Reply = FHttpTestServer::Answer(Transfer);
		{
			std::unique_lock<std::mutex> Lock(Mutex);
			if (Reply.bHold)
			{
				++NumHeld;
				// Waiting gives up the lock, so other requests and GetNumHeld can go on. The
				// condition is tested before sleeping, so a release that came first is not missed.
				Wake.wait(Lock, [this] { return bReleased || bStopping; });
				--NumHeld;
			}
			if (Reply.DelaySeconds > 0.0f)
			{
				// A wait instead of a sleep, so the destructor can cut the delay short.
				// ReleaseHeld also wakes it, but the condition is still false and the wait goes
				// on.
				Wake.wait_for(Lock, std::chrono::duration<float>(Reply.DelaySeconds), [this] { return bStopping; });
			}
		}
		Out.status = Reply.Code;
		for (const TPair<FString, FString>& Header : Reply.Headers.Pairs)
		{
			// The content type is handed to set_content below instead, so a reply without a body
			// does not pass it on.
			if (!Header.Key.Equals(TEXT("Content-Type"), ESearchCase::IgnoreCase))
			{
				Out.set_header(Header.Key.ToStdString(), Header.Value.ToStdString());
			}
		}
		if (Reply.Content.Num() > 0)
		{
			Out.set_content(reinterpret_cast<const char*>(Reply.Content.GetData()), size_t(Reply.Content.Num()),
				Reply.Headers.Get(TEXT("Content-Type")).ToStdString());
		}
	}
};

FHttpTestServer::FHttpTestServer()
	: Impl(std::make_unique<FImpl>())
{
	// The handlers keep this plain pointer; it stays valid because the destructor stops and joins
	// the server before Impl is freed.
	FImpl* Self = Impl.get();
	const auto Handler = [Self](const httplib::Request& In, httplib::Response& Out) { Self->Handle(In, Out); };
	// A body the module must refuse: its length is announced, the bytes are never all produced.
	// Registered before the catch-all routes, which would take it.
	Impl->Server.Get("/huge", [](const httplib::Request&, httplib::Response& Out)
	{
		const size_t Length = size_t(FHttpModule::MaxResponseBytes) + 1024 * 1024;
		Out.set_content_provider(Length, "application/octet-stream", [](size_t, size_t, httplib::DataSink& Sink)
		{
			static const std::string Chunk(64 * 1024, 'x');
			return Sink.write(Chunk.data(), Chunk.size());
		});
	});
	// Room for every connection the tests open at once (and the held ones) to get a thread.
	Impl->Server.new_task_queue = [] { return new httplib::ThreadPool(64); };
	// Headers and body go out as separate writes; without this each answer waits on a delayed ACK.
	Impl->Server.set_tcp_nodelay(true);
	// The same without a length: only counting the bytes as they come can stop it.
	Impl->Server.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& Out)
	{
		Out.set_chunked_content_provider("application/octet-stream", [](size_t Offset, httplib::DataSink& Sink)
		{
			static const std::string Chunk(256 * 1024, 'x');
			// Ends the stream at about twice the limit, so a client that never gives up still gets
			// an end.
			if (Offset > size_t(FHttpModule::MaxResponseBytes) * 2)
			{
				Sink.done();
				return true;
			}
			return Sink.write(Chunk.data(), Chunk.size());
		});
	});
	// httplib tries routes in the order they were added and sends HEAD requests to the Get
	// handlers.
	const char* Pattern = R"(/.*)";
	Impl->Server.Get(Pattern, Handler);
	Impl->Server.Post(Pattern, Handler);
	Impl->Server.Put(Pattern, Handler);
	Impl->Server.Delete(Pattern, Handler);
	Impl->Server.Patch(Pattern, Handler);
	Impl->Port = Impl->Server.bind_to_any_port("127.0.0.1");
	Impl->Listener = std::thread([Self] { Self->Server.listen_after_bind(); });
	// httplib's stop does nothing on a server that is not running yet, so a very short-lived
	// object could otherwise wait for ever in its join.
	while (!Impl->Server.is_running())
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	Impl->ListenRaw();
}

FHttpTestServer::~FHttpTestServer()
{
	{
		// Setting the flag under the lock keeps a handler from missing it between testing its
		// condition and going to sleep. The wake must come before the join, which waits for
		// handlers that are still held.
		std::lock_guard<std::mutex> Lock(Impl->Mutex);
		Impl->bStopping = true;
	}
	Impl->Wake.notify_all();
	Impl->Server.stop();
	Impl->Listener.join();
	Impl->StopRaw();
}

FString FHttpTestServer::URL(const FString& Path) const
{
	return FString::Printf(TEXT("http://127.0.0.1:%d%s"), Impl->Port, *Path);
}

FString FHttpTestServer::RawURL(const FString& Path) const
{
	return FString::Printf(TEXT("http://127.0.0.1:%d%s"), Impl->RawPort, *Path);
}

void FHttpTestServer::ReleaseHeld()
{
	{
		std::lock_guard<std::mutex> Lock(Impl->Mutex);
		// Nothing resets this, so /hold requests that arrive later answer at once.
		Impl->bReleased = true;
	}
	Impl->Wake.notify_all();
}

// Lets a test see that a request has reached the server and is waiting. The count falls as each
// handler wakes, so it may still be above zero just after ReleaseHeld.
int32 FHttpTestServer::GetNumHeld() const
{
	std::lock_guard<std::mutex> Lock(Impl->Mutex);
	return Impl->NumHeld;
}

// Keeps no state of its own, so worker threads and the raw thread can call it at the same time.
FFakeHttpAnswer FHttpTestServer::Answer(const FHttpTransfer& Transfer)
{
	using namespace HttpTestServerPrivate;
	if (PortOf(Transfer.URL) == ClosedPort())
	{
		return FFakeHttpAnswer::ConnectionFailure(TEXT("Couldn't connect to server"));
	}
	const FString Path = PathOf(Transfer.URL);
	if (Path == TEXT("/echo"))
	{
		const FString Body(Transfer.Content.Num(), reinterpret_cast<const TCHAR*>(Transfer.Content.GetData()));
		return FFakeHttpAnswer::Respond(200, Transfer.Verb + TEXT(" ") + Body)
			.Header(TEXT("Content-Type"), TEXT("text/plain"))
			.Header(TEXT("X-Echo"), Transfer.Headers.Get(TEXT("X-Test")));
	}
	if (Path.StartsWith(TEXT("/status/")))
	{
		// The 8 skips "/status/", so "/status/404" gives 404; text that is not a number gives 0.
		const int32 Code = std::atoi(*Path + 8);
		return FFakeHttpAnswer::Respond(Code, Code == 204 ? FString() : FString::Printf(TEXT("status %d"), Code))
			.Header(TEXT("Content-Type"), TEXT("text/plain"));
	}
	if (Path == TEXT("/slow"))
	{
		return FFakeHttpAnswer::Respond(200, TEXT("slow")).Delayed(2.0f);
	}
	if (Path == TEXT("/hold"))
	{
		return FFakeHttpAnswer::Respond(200, TEXT("held")).Held();
	}
	return FFakeHttpAnswer::Respond(404, TEXT("no such route"));
}

// The port is chosen on the first call and kept for the life of the process, so a URL built with
// it still matches when Answer compares ports.
int32 FHttpTestServer::ClosedPort()
{
	// Bound and closed again once: the port stays free, and no other test program takes it soon.
	static const int32 Port = []
	{
		const int Socket = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in Address{};
		Address.sin_family = AF_INET;
		Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		Address.sin_port = 0;
		socklen_t Size = sizeof(Address);
		bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address));
		getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Size);
		close(Socket);
		return int32(ntohs(Address.sin_port));
	}();
	return Port;
}
