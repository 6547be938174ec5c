#pragma once

// The loopback server of the HTTP tests, and the same routes answered through the fake
// transport, so every case runs on both paths:
//   /echo        200, body "<VERB> <request body>", X-Echo = the request's X-Test header
//   /status/<N>  status N, body "status N" (none for 204)
//   /slow        answers after two seconds
//   /hold        answers once the test releases it
// A URL on ClosedPort() fails to connect. RawURL reaches the same routes on a second loopback
// server that reads the request off the socket itself and writes the status line as it is: it
// takes a body with any verb and can answer a status HTTP does not have (it answers at once, so
// /slow and /hold are not for it).

#include "FakeHttpTransport.h"

#include <memory>

class FHttpTestServer
{
public:
	// Starts listening on a free loopback port.
	FHttpTestServer();
	// Releases whatever is held and stops.
	~FHttpTestServer();

	FString URL(const FString& Path) const;
	FString RawURL(const FString& Path) const;
	// Lets every held /hold request answer.
	void ReleaseHeld();
	int32 GetNumHeld() const;

	// The answer of a route, for the server and for the fake transport alike.
	static FFakeHttpAnswer Answer(const FHttpTransfer& Transfer);
	// A loopback port nobody listens on.
	static int32 ClosedPort();

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};
