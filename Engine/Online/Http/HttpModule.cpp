/*
 * Carries each request from StartRequest, which gives it an id and files it in InFlight, through
 * the transport to a mutex-guarded queue, and from there to FHttpRequest::Finish in Tick. The
 * queue is the only state the finished handler touches, so a transport may report from its own
 * thread while InFlight and the requests stay on the game thread. Taking an entry out of InFlight
 * before its Finish is what keeps completions to one per request.
 */
#include "HttpModule.h"

#include "CurlHttpTransport.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "IHttpTransport.h"
#include "OnlineLogCategories.h"
#include "Engine/World.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"

namespace HttpModulePrivate
{
FHttpModule* Instance = nullptr;

// A status HTTP does not have is no answer the game could act on; whatever the transport, the
// request fails as if the server had not answered.
void RefuseUnknownStatus(FHttpTransferResult& Result)
{
	if (!Result.Response)
	{
		return;
	}
	const int32 Code = Result.Response->ResponseCode;
	// Both ends are valid: 100 and 599 pass, while 0, 99 and 600 turn into failures.
	if (Code < 100 || Code > 599)
	{
		Result.Error = FString::Printf(TEXT("the server answered with status %d, which is not an HTTP status"), Code);
		Result.Response.Reset();
	}
}
}

FHttpModule& FHttpModule::Get()
{
	if (!HttpModulePrivate::Instance)
	{
		FModuleManager::Get().LoadModuleChecked(TEXT("HTTP"));
	}
	check(HttpModulePrivate::Instance);
	return *HttpModulePrivate::Instance;
}

bool FHttpModule::IsAvailable()
{
	// The instance outlives ShutdownModule until its destructor runs, so the pointer alone does
	// not show that requests are still accepted.
	return HttpModulePrivate::Instance && !HttpModulePrivate::Instance->bShutDown;
}

FHttpModule::~FHttpModule()
{
	// Unloaded without ShutdownModule (the process is ending): stop the worker, deliver nothing.
	if (Transport)
	{
		Transport->Shutdown();
		Transport.Reset();
	}
	if (HttpModulePrivate::Instance == this)
	{
		HttpModulePrivate::Instance = nullptr;
	}
}

void FHttpModule::StartupModule()
{
	HttpModulePrivate::Instance = this;
	PostActorTickHandle = FWorldDelegates::OnWorldPostActorTick.AddLambda([this](UWorld*, ELevelTick, float)
	{
		Tick();
	});
}

void FHttpModule::ShutdownModule()
{
	FWorldDelegates::OnWorldPostActorTick.Remove(PostActorTickHandle);
	// Set first: a completion delivered below that starts another request is refused.
	bShutDown = true;
	// Must come before the Tick below: the transport reports its remaining transfers into the
	// queue as it stops, and that Tick delivers them.
	ShutdownTransport();
	Tick();
	// Anything the transport never reported still gets its one completion.
	while (InFlight.Num() > 0)
	{
		// A new iterator for each pass, and removal before Finish, because the completion delegate
		// may call back into the module while InFlight is being emptied.
		auto It = InFlight.CreateIterator();
		const TSharedRef<FHttpRequest> Request = It->Value;
		FHttpTransferResult Result;
		Result.Id = It->Key;
		Result.Error = TEXT("the HTTP module shut down");
		It.RemoveCurrent();
		Request->Finish(MoveTemp(Result), true);
	}
}

float FHttpModule::GetHttpTimeout() const
{
	// Negative means unset, so an override of 0 is returned as it is. Without an override, an ini
	// value of 12 gives 12, and -5 falls through to 30.
	if (HttpTimeoutOverride >= 0.0f)
	{
		return HttpTimeoutOverride;
	}
	float Configured = 0.0f;
	if (GConfig && GConfig->GetFloat(TEXT("HTTP"), TEXT("HttpTimeout"), Configured, GEngineIni) && Configured >= 0.0f)
	{
		return Configured;
	}
	return 30.0f;
}

int32 FHttpModule::GetMaxConnectionsPerServer() const
{
	if (MaxConnectionsOverride >= 0)
	{
		return MaxConnectionsOverride;
	}
	int32 Configured = 0;
	if (GConfig && GConfig->GetInt(TEXT("HTTP"), TEXT("HttpMaxConnectionsPerServer"), Configured, GEngineIni) && Configured >= 0)
	{
		return Configured;
	}
	return 16;
}

TSharedRef<IHttpRequest> FHttpModule::CreateRequest()
{
	return MakeShared<FHttpRequest>();
}

IHttpTransport& FHttpModule::GetTransport()
{
	if (!Transport)
	{
		// Reached on the first request, and again on the first one after SetTransport was given
		// null.
		InstallTransport(MakeShared<FCurlHttpTransport>(GetMaxConnectionsPerServer()));
	}
	return *Transport;
}

void FHttpModule::InstallTransport(TSharedPtr<IHttpTransport> NewTransport)
{
	Transport = MoveTemp(NewTransport);
	if (Transport)
	{
		// The queue, not the module, is captured: a transport reporting late finds it still there.
		TSharedRef<FCompletionQueue> Target = Queue;
		Transport->SetOnFinished([Target](FHttpTransferResult&& Result)
		{
			std::lock_guard<std::mutex> Lock(Target->Mutex);
			Target->Results.Add(MoveTemp(Result));
		});
	}
}

void FHttpModule::ShutdownTransport()
{
	if (Transport)
	{
		Transport->Shutdown();
		Transport.Reset();
	}
}

void FHttpModule::SetTransport(TSharedPtr<IHttpTransport> NewTransport)
{
	// InFlight is left alone: failures the old transport reports here wait in the shared queue,
	// and the next Tick matches them to their requests by id.
	ShutdownTransport();
	if (NewTransport)
	{
		InstallTransport(MoveTemp(NewTransport));
	}
}

int32 FHttpModule::GetNumPendingDeliveries() const
{
	std::lock_guard<std::mutex> Lock(Queue->Mutex);
	return Queue->Results.Num();
}

bool FHttpModule::StartRequest(const TSharedRef<FHttpRequest>& Request, FHttpTransfer&& Transfer)
{
	if (bShutDown)
	{
		UE_LOG(LogHttp, Warning, TEXT("ProcessRequest after the HTTP module shut down: %s"), *Transfer.URL);
		return false;
	}
	// Ids start at 1 and are not reused when the transport changes, so a late result cannot match
	// a newer request; 0 stays free for a request with no transfer.
	const uint64 Id = NextTransferId++;
	Request->TransferId = Id;
	Request->Status = EHttpRequestStatus::Processing;
	// Filed before Start, since a transport may report from inside that call.
	InFlight.Add(Id, Request);
	GetTransport().Start(Id, MoveTemp(Transfer));
	return true;
}

void FHttpModule::CancelTransfer(uint64 TransferId)
{
	if (Transport && InFlight.Contains(TransferId))
	{
		Transport->Cancel(TransferId);
	}
}

void FHttpModule::Tick()
{
	// A completion that pumps the module itself must not deliver out of order.
	if (bDelivering)
	{
		return;
	}
	TGuardValue<bool> Delivering(bDelivering, true);
	TArray<FHttpTransferResult> Results;
	{
		// The lock covers only the move. Delivering under it would deadlock when a completion
		// starts a request on a transport that answers at once, as the handler takes the same
		// mutex. Results queued meanwhile wait for the next Tick.
		std::lock_guard<std::mutex> Lock(Queue->Mutex);
		Results = MoveTemp(Queue->Results);
		Queue->Results.Reset();
	}
	for (FHttpTransferResult& Result : Results)
	{
		TSharedRef<FHttpRequest>* Found = InFlight.Find(Result.Id);
		// An id no longer in flight was already completed, so a repeated report is dropped.
		if (!Found)
		{
			continue;
		}
		// A copy, because Found points into the map and the removal may release the last other
		// reference to the request.
		const TSharedRef<FHttpRequest> Request = *Found;
		InFlight.Remove(Result.Id);
		// Runs before the checks below, so that a refused status is logged and finished as a
		// failure.
		HttpModulePrivate::RefuseUnknownStatus(Result);
		if (Request->bCancelRequested)
		{
			UE_LOG(LogHttp, Log, TEXT("%s %s cancelled"), *Request->GetVerb(), *Request->GetURL());
		}
		else if (!Result.Response)
		{
			UE_LOG(LogHttp, Warning, TEXT("%s %s failed: %s"), *Request->GetVerb(), *Request->GetURL(), *Result.Error);
		}
		Request->Finish(MoveTemp(Result), Request->bCancelRequested);
	}
}

IMPLEMENT_MODULE(FHttpModule, HTTP)
