#pragma once

// The engine's HTTP: creates requests, owns the transport that carries them (libcurl on a worker
// thread unless a test put in another) and delivers their completions on the game thread, in the
// frame's delivery step, or in Tick when no world is ticking.

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Delegates/IDelegateInstance.h"
#include "Interfaces/IHttpRequest.h"
#include "HttpTransfer.h"
#include "Templates/SharedPointer.h"

#include <mutex>

class FHttpRequest;
class IHttpTransport;

class FHttpModule : public IModuleInterface
{
public:
	// Loads the module on first use, so code and tests outside the engine loop can reach it.
	static FHttpModule& Get();
	static bool IsAvailable();

	~FHttpModule() override;

	void StartupModule() override;
	// Cancels every request in flight, delivers their completions (failures) and those already
	// queued, and stops the worker; nothing is delivered after it.
	void ShutdownModule() override;

	TSharedRef<IHttpRequest> CreateRequest();

	// Delivers the completions that arrived since the last delivery, in the order the transfers
	// finished. The world's delivery step calls it; without a ticking world the caller does.
	void Tick();

	// The time-out of requests that set none: what SetHttpTimeout gave, else [HTTP] HttpTimeout of
	// the engine ini as it stands when the request starts, else 30 seconds.
	float GetHttpTimeout() const;
	void SetHttpTimeout(float Seconds) { HttpTimeoutOverride = Seconds; }

	// How many connections the libcurl transport opens to one server at most (more requests wait
	// for one to come free): what SetMaxConnectionsPerServer gave (a negative value drops it), else
	// [HTTP] HttpMaxConnectionsPerServer of the engine ini, else 16; 0 means no cap. Read when the
	// transport is made.
	int32 GetMaxConnectionsPerServer() const;
	void SetMaxConnectionsPerServer(int32 Connections) { MaxConnectionsOverride = Connections; }

	// Puts another transport in place of the current one, which is shut down first (its transfers
	// fail). Null goes back to the module's own libcurl transport.
	void SetTransport(TSharedPtr<IHttpTransport> Transport);

	// Requests started and not yet delivered.
	int32 GetNumRequestsInFlight() const { return InFlight.Num(); }
	// Finished transfers waiting for the next delivery step (safe from any thread).
	int32 GetNumPendingDeliveries() const;

	// From FHttpRequest, on the game thread.
	bool StartRequest(const TSharedRef<FHttpRequest>& Request, FHttpTransfer&& Transfer);
	void CancelTransfer(uint64 TransferId);

	// Bodies above this fail the request instead of filling memory.
	static constexpr int64 MaxResponseBytes = 64ll * 1024 * 1024;

private:
	struct FCompletionQueue
	{
		mutable std::mutex Mutex;
		TArray<FHttpTransferResult> Results;
	};

	IHttpTransport& GetTransport();
	void InstallTransport(TSharedPtr<IHttpTransport> Transport);
	void ShutdownTransport();

	float HttpTimeoutOverride = -1.0f;
	int32 MaxConnectionsOverride = -1;
	TSharedPtr<IHttpTransport> Transport;
	TSharedRef<FCompletionQueue> Queue = MakeShared<FCompletionQueue>();
	TMap<uint64, TSharedRef<FHttpRequest>> InFlight;
	uint64 NextTransferId = 1;
	bool bDelivering = false;
	bool bShutDown = false;
	FDelegateHandle PostActorTickHandle;
};
