#pragma once

// The module's transport: one worker thread drives a libcurl multi handle, one easy handle per
// transfer. The game thread only queues starts and cancels and wakes the worker.

#include "IHttpTransport.h"
#include "HAL/Runnable.h"

#include <atomic>
#include <mutex>

class FRunnableThread;

class FCurlHttpTransport : public IHttpTransport, private FRunnable
{
public:
	// MaxConnectionsPerServer: connections opened to one server at most (0: no cap).
	explicit FCurlHttpTransport(int32 MaxConnectionsPerServer = 0);
	~FCurlHttpTransport() override;

	void SetOnFinished(FOnFinished Handler) override { OnFinished = MoveTemp(Handler); }
	void Start(uint64 Id, FHttpTransfer&& Transfer) override;
	void Cancel(uint64 Id) override;
	void Shutdown() override;

private:
	struct FJob;

	uint32 Run() override;
	void Stop() override;

	void TakeCommands();
	void AddJob(uint64 Id, FHttpTransfer&& Transfer);
	void FinishJob(FJob* Job, int Code);
	void FailJob(FJob* Job, const FString& Error);
	void ReleaseJob(FJob* Job);

	FOnFinished OnFinished;
	void* Multi = nullptr;
	FRunnableThread* Thread = nullptr;
	std::atomic<bool> bStopping{false};

	std::mutex CommandMutex;
	TArray<TPair<uint64, FHttpTransfer>> PendingStarts;
	TArray<uint64> PendingCancels;

	// Worker thread only.
	TArray<FJob*> Jobs;
};
