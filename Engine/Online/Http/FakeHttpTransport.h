#pragma once

// A transport for tests: records every transfer and answers it from a responder the test gives
// (a status with headers and body, a connection failure, a server slower than the time-out), at
// once or held until the test releases it. Everything runs on the game thread.

#include "IHttpTransport.h"

struct FFakeHttpAnswer
{
	int32 Code = 200;
	FHttpHeaders Headers;
	TArray<uint8> Content;
	// Not empty: the connection fails with this text, and there is no response.
	FString ConnectionError;
	// How long the pretend server takes; at or beyond the transfer's time-out it fails as one.
	float DelaySeconds = 0.0f;
	// Kept back until ReleaseHeld.
	bool bHold = false;

	static FFakeHttpAnswer Respond(int32 InCode, const FString& Body = FString());
	static FFakeHttpAnswer ConnectionFailure(const FString& Error);
	FFakeHttpAnswer& Header(const FString& Name, const FString& Value);
	FFakeHttpAnswer& Held();
	FFakeHttpAnswer& Delayed(float Seconds);
};

class FFakeHttpTransport : public IHttpTransport
{
public:
	using FResponder = TFunction<FFakeHttpAnswer(const FHttpTransfer&)>;

	// Without a responder every transfer gets 200 and no body.
	void SetResponder(FResponder InResponder) { Responder = MoveTemp(InResponder); }

	// Every transfer started, in order.
	const TArray<FHttpTransfer>& GetTransfers() const { return Transfers; }
	int32 GetNumHeld() const { return Held.Num(); }
	// Answers the held transfers, in the order they were started.
	void ReleaseHeld();

	void SetOnFinished(FOnFinished Handler) override { OnFinished = MoveTemp(Handler); }
	void Start(uint64 Id, FHttpTransfer&& Transfer) override;
	void Cancel(uint64 Id) override;
	void Shutdown() override;

private:
	void Answer(uint64 Id, const FHttpTransfer& Transfer, const FFakeHttpAnswer& Answer);
	void Fail(uint64 Id, const FString& Error);

	struct FHeldTransfer
	{
		uint64 Id = 0;
		int32 TransferIndex = 0;
		FFakeHttpAnswer Answer;
	};

	FResponder Responder;
	FOnFinished OnFinished;
	TArray<FHttpTransfer> Transfers;
	TArray<FHeldTransfer> Held;
};
