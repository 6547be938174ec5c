#pragma once

// The module's request object. It lives on the game thread: the transport only ever sees the
// copy taken at ProcessRequest, and the module holds the request until its completion is delivered.

#include "Interfaces/IHttpRequest.h"
#include "HttpBase.h"

class FHttpModule;
class FHttpResponse;
struct FHttpTransferResult;

class FHttpRequest : public THttpBase<IHttpRequest>
{
public:
	FString GetVerb() const override { return Verb; }

	void SetVerb(const FString& InVerb) override;
	void SetURL(const FString& InURL) override;
	void SetHeader(const FString& HeaderName, const FString& HeaderValue) override;
	void AppendToHeader(const FString& HeaderName, const FString& AdditionalHeaderValue) override;
	void SetContent(const TArray<uint8>& ContentPayload) override;
	void SetContentAsString(const FString& ContentString) override;
	void SetTimeout(float InTimeoutSecs) override;
	float GetTimeout() const override;

	bool ProcessRequest() override;
	void CancelRequest() override;

	EHttpRequestStatus::Type GetStatus() const override { return Status; }
	FHttpResponsePtr GetResponse() const override;
	float GetElapsedTime() const override;

	FHttpRequestCompleteDelegate& OnProcessRequestComplete() override { return CompleteDelegate; }

	// The module's delivery step: records the outcome, then runs the completion delegate.
	void Finish(FHttpTransferResult&& Result, bool bCancelled);

private:
	// Changes to a request in flight would not reach the transfer; they are refused with a warning.
	bool CanChange(const TCHAR* What) const;

	FString Verb = TEXT("GET");
	float TimeoutSeconds = -1.0f;

	EHttpRequestStatus::Type Status = EHttpRequestStatus::NotStarted;
	TSharedPtr<FHttpResponse> Response;
	double StartSeconds = 0.0;
	double FinishSeconds = 0.0;
	uint64 TransferId = 0;
	bool bCancelRequested = false;
	FHttpRequestCompleteDelegate CompleteDelegate;

	friend class FHttpModule;
};
