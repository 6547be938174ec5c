/*
 * Holds what the caller sets up, checks it in ProcessRequest and hands the module a separate
 * FHttpTransfer copy to send. Status steers the rest: setters and a second ProcessRequest are
 * refused while it is Processing, which StartRequest sets and Finish ends. A finished request can
 * therefore be changed and sent again, even from its own completion delegate.
 */
#include "HttpRequest.h"

#include "HttpModule.h"
#include "HttpResponse.h"
#include "HttpTransfer.h"
#include "OnlineLogCategories.h"
#include "HAL/PlatformTime.h"

#include <curl/curl.h>

namespace HttpRequestPrivate
{
const TCHAR* const KnownVerbs[] = {TEXT("GET"), TEXT("POST"), TEXT("PUT"), TEXT("DELETE"), TEXT("PATCH"), TEXT("HEAD")};

bool IsKnownVerb(const FString& Verb)
{
	for (const TCHAR* Known : KnownVerbs)
	{
		// The exact comparison is enough because SetVerb has already put the verb in upper case.
		if (Verb.Equals(Known, ESearchCase::CaseSensitive))
		{
			return true;
		}
	}
	return false;
}

// An absolute http or https URL with a host, as libcurl's own parser reads it.
bool IsWellFormedURL(const FString& URL)
{
	if (URL.IsEmpty())
	{
		return false;
	}
	CURLU* Parsed = curl_url();
	bool bValid = false;
	// With no flags libcurl does not guess a missing scheme, so a bare host name is refused here.
	// An ftp URL does parse, and is turned down by the scheme test below.
	if (Parsed && curl_url_set(Parsed, CURLUPART_URL, *URL, 0) == CURLUE_OK)
	{
		char* Scheme = nullptr;
		char* Host = nullptr;
		if (curl_url_get(Parsed, CURLUPART_SCHEME, &Scheme, 0) == CURLUE_OK
			&& curl_url_get(Parsed, CURLUPART_HOST, &Host, 0) == CURLUE_OK)
		{
			const FString SchemeText(Scheme);
			bValid = (SchemeText == TEXT("http") || SchemeText == TEXT("https")) && Host[0] != '\0';
		}
		// libcurl allocates both strings for the caller. They start as null, so freeing them is
		// also right when one of the calls above failed.
		curl_free(Scheme);
		curl_free(Host);
	}
	curl_url_cleanup(Parsed);
	return bValid;
}
}

bool FHttpRequest::CanChange(const TCHAR* What) const
{
	if (Status == EHttpRequestStatus::Processing)
	{
		UE_LOG(LogHttp, Warning, TEXT("%s of a request in flight (%s) ignored"), What, *URL);
		return false;
	}
	return true;
}

void FHttpRequest::SetVerb(const FString& InVerb)
{
	if (CanChange(TEXT("SetVerb")))
	{
		Verb = InVerb.ToUpper();
	}
}

void FHttpRequest::SetURL(const FString& InURL)
{
	if (CanChange(TEXT("SetURL")))
	{
		URL = InURL;
	}
}

void FHttpRequest::SetHeader(const FString& HeaderName, const FString& HeaderValue)
{
	// An empty name is dropped without a warning; only a request in flight logs one.
	if (CanChange(TEXT("SetHeader")) && !HeaderName.IsEmpty())
	{
		Headers.Set(HeaderName, HeaderValue);
	}
}

void FHttpRequest::AppendToHeader(const FString& HeaderName, const FString& AdditionalHeaderValue)
{
	if (CanChange(TEXT("AppendToHeader")) && !HeaderName.IsEmpty())
	{
		Headers.Append(HeaderName, AdditionalHeaderValue);
	}
}

void FHttpRequest::SetContent(const TArray<uint8>& ContentPayload)
{
	if (CanChange(TEXT("SetContent")))
	{
		Content = ContentPayload;
	}
}

void FHttpRequest::SetContentAsString(const FString& ContentString)
{
	if (CanChange(TEXT("SetContentAsString")))
	{
		const int32 NumBytes = ContentString.NumBytes();
		Content.SetNumUninitialized(NumBytes);
		// memcpy needs valid pointers even for zero bytes, so empty text skips it and just leaves
		// an empty body.
		if (NumBytes > 0)
		{
			std::memcpy(Content.GetData(), *ContentString, NumBytes);
		}
	}
}

void FHttpRequest::SetTimeout(float InTimeoutSecs)
{
	if (CanChange(TEXT("SetTimeout")))
	{
		TimeoutSeconds = InTimeoutSecs;
	}
}

float FHttpRequest::GetTimeout() const
{
	// Negative means never set; 0 counts as a set value and does not fall back to the module's
	// time-out.
	return TimeoutSeconds >= 0.0f ? TimeoutSeconds : FHttpModule::Get().GetHttpTimeout();
}

bool FHttpRequest::ProcessRequest()
{
	if (Status == EHttpRequestStatus::Processing)
	{
		UE_LOG(LogHttp, Warning, TEXT("ProcessRequest: %s is already in flight"), *URL);
		return false;
	}
	if (!HttpRequestPrivate::IsKnownVerb(Verb))
	{
		UE_LOG(LogHttp, Warning, TEXT("ProcessRequest: verb \"%s\" is not one of GET, POST, PUT, DELETE, PATCH, HEAD"), *Verb);
		return false;
	}
	if (!HttpRequestPrivate::IsWellFormedURL(URL))
	{
		UE_LOG(LogHttp, Warning, TEXT("ProcessRequest: \"%s\" is not an http or https URL"), *URL);
		return false;
	}

	// The time-out is settled here as well, so a later change of the module's default does not
	// reach a transfer already started.
	FHttpTransfer Transfer;
	Transfer.Verb = Verb;
	Transfer.URL = URL;
	Transfer.Headers = Headers;
	Transfer.Content = Content;
	Transfer.TimeoutSeconds = GetTimeout();

	Response.Reset();
	// Without this reset, a request cancelled in an earlier run would have its new answer thrown
	// away in Tick.
	bCancelRequested = false;
	StartSeconds = FPlatformTime::Seconds();
	FinishSeconds = 0.0;
	// AsShared needs the request to be owned by a shared pointer, as those from CreateRequest are.
	return FHttpModule::Get().StartRequest(StaticCastSharedRef<FHttpRequest>(AsShared()), MoveTemp(Transfer));
}

void FHttpRequest::CancelRequest()
{
	if (Status != EHttpRequestStatus::Processing || bCancelRequested)
	{
		return;
	}
	// The flag decides the outcome, not the transport: if the answer is already queued, Tick still
	// sees the flag and finishes the request as a failure. Status stays Processing until then.
	bCancelRequested = true;
	FHttpModule::Get().CancelTransfer(TransferId);
}

FHttpResponsePtr FHttpRequest::GetResponse() const
{
	return Response;
}

float FHttpRequest::GetElapsedTime() const
{
	if (Status == EHttpRequestStatus::NotStarted)
	{
		return 0.0f;
	}
	// FinishSeconds normally comes from the transport, so time spent in the queue is not counted:
	// started at 10.0, finished at 10.25 and delivered at 10.5 gives 0.25.
	const double End = Status == EHttpRequestStatus::Processing ? FPlatformTime::Seconds() : FinishSeconds;
	return float(End - StartSeconds);
}

void FHttpRequest::Finish(FHttpTransferResult&& Result, bool bCancelled)
{
	// The module's own shutdown results carry no finish time (0), so the current time stands in.
	FinishSeconds = Result.FinishSeconds > 0.0 ? Result.FinishSeconds : FPlatformTime::Seconds();
	// A cancelled request fails even when its answer raced in first: the caller asked for it to end.
	if (bCancelled)
	{
		Result.Response.Reset();
	}
	Response = Result.Response;
	// Any answer that gets this far counts as a success, a 404 too; callers must look at the
	// response code.
	Status = Response ? EHttpRequestStatus::Succeeded : EHttpRequestStatus::Failed;
	TransferId = 0;
	const TSharedRef<FHttpRequest> Self = StaticCastSharedRef<FHttpRequest>(AsShared());
	// Runs last, when the request is out of InFlight and its state is final, so the delegate may
	// read the outcome or call ProcessRequest again.
	CompleteDelegate.ExecuteIfBound(Self, Response, Response.IsValid());
}
