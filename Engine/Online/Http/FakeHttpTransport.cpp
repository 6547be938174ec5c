/*
 * Plays the server on the calling thread: Start records the transfer, asks the responder for an
 * answer, then either parks it in Held or passes it to Answer, which ends in one result for
 * OnFinished or in Fail. Held entries refer to Transfers by index, so that array may only grow.
 * After Shutdown the handler is gone: transfers are still recorded, but nothing is reported.
 */
#include "FakeHttpTransport.h"

#include "HttpResponse.h"
#include "HAL/PlatformTime.h"

FFakeHttpAnswer FFakeHttpAnswer::Respond(int32 InCode, const FString& Body)
{
	FFakeHttpAnswer Answer;
	Answer.Code = InCode;
	Answer.Content.SetNumUninitialized(Body.NumBytes());
	if (Body.NumBytes() > 0)
	{
		std::memcpy(Answer.Content.GetData(), *Body, Body.NumBytes());
	}
	return Answer;
}

FFakeHttpAnswer FFakeHttpAnswer::ConnectionFailure(const FString& Error)
{
	FFakeHttpAnswer Answer;
	Answer.ConnectionError = Error.IsEmpty() ? FString(TEXT("connection failed")) : Error;
	return Answer;
}

FFakeHttpAnswer& FFakeHttpAnswer::Header(const FString& Name, const FString& Value)
{
	Headers.Set(Name, Value);
	return *this;
}

FFakeHttpAnswer& FFakeHttpAnswer::Held()
{
	bHold = true;
	return *this;
}

FFakeHttpAnswer& FFakeHttpAnswer::Delayed(float Seconds)
{
	DelaySeconds = Seconds;
	return *this;
}

void FFakeHttpTransport::Start(uint64 Id, FHttpTransfer&& Transfer)
{
	const int32 Index = Transfers.Add(MoveTemp(Transfer));
	FFakeHttpAnswer Reply = Responder ? Responder(Transfers[Index]) : FFakeHttpAnswer::Respond(200);
	if (Reply.bHold)
	{
		// Keeps an index and not a pointer, since a later Start may grow Transfers and move its
		// elements.
		Held.Add(FHeldTransfer{Id, Index, MoveTemp(Reply)});
		return;
	}
	Answer(Id, Transfers[Index], Reply);
}

void FFakeHttpTransport::ReleaseHeld()
{
	// Emptied before any answer goes out, so a handler that starts or cancels transfers does not
	// change the list being walked.
	TArray<FHeldTransfer> Released = MoveTemp(Held);
	Held.Reset();
	for (const FHeldTransfer& Entry : Released)
	{
		Answer(Entry.Id, Transfers[Entry.TransferIndex], Entry.Answer);
	}
}

void FFakeHttpTransport::Cancel(uint64 Id)
{
	// Searches held transfers only; one already answered is not found, so it gets no second
	// result.
	for (int32 Index = 0; Index < Held.Num(); ++Index)
	{
		if (Held[Index].Id == Id)
		{
			Held.RemoveAt(Index);
			Fail(Id, TEXT("cancelled"));
			return;
		}
	}
}

void FFakeHttpTransport::Shutdown()
{
	TArray<FHeldTransfer> Pending = MoveTemp(Held);
	Held.Reset();
	for (const FHeldTransfer& Entry : Pending)
	{
		Fail(Entry.Id, TEXT("cancelled: the HTTP module shut down"));
	}
	// Cleared last, because Fail reports through it.
	OnFinished = nullptr;
}

void FFakeHttpTransport::Answer(uint64 Id, const FHttpTransfer& Transfer, const FFakeHttpAnswer& Reply)
{
	if (!Reply.ConnectionError.IsEmpty())
	{
		Fail(Id, Reply.ConnectionError);
		return;
	}
	// Nothing really waits. With a time-out of 5, a delay of 5 fails and 4.9 answers at once; a
	// time-out of 0 switches the check off.
	if (Transfer.TimeoutSeconds > 0.0f && Reply.DelaySeconds >= Transfer.TimeoutSeconds)
	{
		Fail(Id, TEXT("timed out"));
		return;
	}
	if (!OnFinished)
	{
		return;
	}
	TSharedRef<FHttpResponse> Response = MakeShared<FHttpResponse>();
	Response->URL = Transfer.URL;
	Response->ResponseCode = Reply.Code;
	Response->Headers = Reply.Headers;
	// As a server does: a HEAD answer has the headers of a GET and no body.
	if (Transfer.Verb != TEXT("HEAD"))
	{
		Response->Content = Reply.Content;
	}
	FHttpTransferResult Result;
	Result.Id = Id;
	Result.Response = Response;
	Result.FinishSeconds = FPlatformTime::Seconds();
	OnFinished(MoveTemp(Result));
}

void FFakeHttpTransport::Fail(uint64 Id, const FString& Error)
{
	if (!OnFinished)
	{
		return;
	}
	FHttpTransferResult Result;
	Result.Id = Id;
	Result.Error = Error;
	Result.FinishSeconds = FPlatformTime::Seconds();
	OnFinished(MoveTemp(Result));
}
