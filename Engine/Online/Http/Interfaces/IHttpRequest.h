#pragma once

// One HTTP request: set it up, start it with ProcessRequest, and its completion delegate runs on
// the game thread in a later frame's delivery step.

#include "Interfaces/IHttpBase.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

class IHttpRequest;
class IHttpResponse;

using FHttpRequestPtr = TSharedPtr<IHttpRequest>;
using FHttpResponsePtr = TSharedPtr<IHttpResponse>;

namespace EHttpRequestStatus
{
enum Type
{
	NotStarted,
	Processing,
	// No answer: refused at start, a connection, TLS or time-out failure, or cancelled.
	Failed,
	// The server answered, whatever the status code.
	Succeeded,
};

inline const TCHAR* ToString(Type Status)
{
	switch (Status)
	{
	case NotStarted: return TEXT("NotStarted");
	case Processing: return TEXT("Processing");
	case Failed: return TEXT("Failed");
	case Succeeded: return TEXT("Succeeded");
	}
	return TEXT("Unknown");
}
}

// (request, response or null, whether the server answered)
DECLARE_DELEGATE_ThreeParams(FHttpRequestCompleteDelegate, FHttpRequestPtr, FHttpResponsePtr, bool);

class IHttpRequest : public IHttpBase, public TSharedFromThis<IHttpRequest>
{
public:
	virtual FString GetVerb() const = 0;

	// GET, POST, PUT, DELETE, PATCH or HEAD (any case); GET when never set.
	virtual void SetVerb(const FString& Verb) = 0;
	virtual void SetURL(const FString& URL) = 0;
	// Replaces any earlier value of the header.
	virtual void SetHeader(const FString& HeaderName, const FString& HeaderValue) = 0;
	// Adds to the header's value after ", ", or sets it when absent.
	virtual void AppendToHeader(const FString& HeaderName, const FString& AdditionalHeaderValue) = 0;
	virtual void SetContent(const TArray<uint8>& ContentPayload) = 0;
	// The text's UTF-8 bytes.
	virtual void SetContentAsString(const FString& ContentString) = 0;
	// Seconds for the whole transfer; the module's [HTTP] default applies when never set.
	virtual void SetTimeout(float InTimeoutSecs) = 0;
	virtual float GetTimeout() const = 0;

	// Starts the transfer. False, with no completion, for an empty or malformed URL, an unknown
	// verb, a request already in flight, or a module that has shut down.
	virtual bool ProcessRequest() = 0;
	// Ends a request in flight; its completion (a failure) comes in the next delivery step. A
	// request that is not in flight, or was cancelled already, is left alone.
	virtual void CancelRequest() = 0;

	virtual EHttpRequestStatus::Type GetStatus() const = 0;
	virtual FHttpResponsePtr GetResponse() const = 0;
	// Seconds since ProcessRequest; once finished, how long the transfer took.
	virtual float GetElapsedTime() const = 0;

	virtual FHttpRequestCompleteDelegate& OnProcessRequestComplete() = 0;
};
