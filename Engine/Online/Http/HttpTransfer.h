#pragma once

// What a transport is handed for one request, copied when the request starts so the game thread
// may go on changing the request object, and what it hands back when the transfer ends.

#include "HttpHeaders.h"
#include "Templates/SharedPointer.h"

class FHttpResponse;

struct FHttpTransfer
{
	FString Verb;
	FString URL;
	FHttpHeaders Headers;
	TArray<uint8> Content;
	float TimeoutSeconds = 0.0f;
};

struct FHttpTransferResult
{
	uint64 Id = 0;
	// Null when the server gave no answer; Error then says why.
	TSharedPtr<FHttpResponse> Response;
	FString Error;
	double FinishSeconds = 0.0;
};
