/*
 * Carries out HTTP transfers on a worker thread. Start and Cancel put commands into two lists
 * under CommandMutex and wake the worker; the jobs themselves are touched by the worker alone and
 * need no lock. Each turn of Run takes the commands, lets libcurl move data, ends the finished
 * transfers and sleeps until there is more to do. A job ends in FinishJob or FailJob, which call
 * OnFinished on the worker thread and then free the job. The handler is read without a lock, so it
 * has to be set before the first Start.
 */
#include "CurlHttpTransport.h"

#include "HttpModule.h"
#include "HttpResponse.h"
#include "HAL/PlatformTime.h"
#include "HAL/RunnableThread.h"

#include <curl/curl.h>

#include <cstring>

namespace CurlHttpTransportPrivate
{
void InitCurlOnce()
{
	// A local static is initialised once even if several threads arrive together, so later
	// transports reuse the first result.
	static const bool bInitialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
	(void)bInitialised;
}

CURLM* AsMulti(void* Handle)
{
	return static_cast<CURLM*>(Handle);
}
}

// All that one transfer needs. libcurl keeps raw pointers to the job, its error buffer and its
// request body, so the job must stay at its address until the easy handle is gone.
struct FCurlHttpTransport::FJob
{
	uint64 Id = 0;
	CURL* Easy = nullptr;
	curl_slist* HeaderList = nullptr;
	FHttpTransfer Transfer;
	TSharedPtr<FHttpResponse> Response = MakeShared<FHttpResponse>();
	bool bTooLarge = false;
	char ErrorText[CURL_ERROR_SIZE] = {};

	static size_t OnBody(char* Data, size_t Size, size_t Count, void* User)
	{
		FJob* Job = static_cast<FJob*>(User);
		const size_t Bytes = Size * Count;
		TArray<uint8>& Content = Job->Response->Content;
		// Checked before the append, so Content never grows past the limit, even when the server
		// announced no length. Returning less than was offered makes libcurl abort the transfer;
		// bTooLarge keeps the real reason for FinishJob.
		if (int64(Content.Num()) + int64(Bytes) > FHttpModule::MaxResponseBytes)
		{
			Job->bTooLarge = true;
			return 0;
		}
		const int32 Old = Content.Num();
		Content.SetNumUninitialized(Old + int32(Bytes));
		std::memcpy(Content.GetData() + Old, Data, Bytes);
		return Bytes;
	}

	static size_t OnHeader(char* Data, size_t Size, size_t Count, void* User)
	{
		FJob* Job = static_cast<FJob*>(User);
		const size_t Bytes = Size * Count;
		std::string_view Line(Data, Bytes);
		// libcurl hands over one whole header line per call, with its line ending.
		while (!Line.empty() && (Line.back() == '\r' || Line.back() == '\n'))
		{
			Line.remove_suffix(1);
		}
		// Every status line starts a new answer (an interim 100, a proxy's): keep the last one's.
		if (Line.starts_with("HTTP/"))
		{
			Job->Response->Headers.Pairs.Reset();
		}
		else if (const size_t Colon = Line.find(':'); Colon != std::string_view::npos && Colon > 0)
		{
			std::string_view Value = Line.substr(Colon + 1);
			while (!Value.empty() && (Value.front() == ' ' || Value.front() == '\t'))
			{
				Value.remove_prefix(1);
			}
			Job->Response->Headers.Append(FString(Line.substr(0, Colon)), FString(Value));
		}
		return Bytes;
	}
};

FCurlHttpTransport::FCurlHttpTransport(int32 MaxConnectionsPerServer)
{
	CurlHttpTransportPrivate::InitCurlOnce();
	Multi = curl_multi_init();
	// Requests beyond the cap wait in the multi handle for a connection to come free, instead of
	// flooding one server with connection attempts.
	curl_multi_setopt(CurlHttpTransportPrivate::AsMulti(Multi), CURLMOPT_MAX_HOST_CONNECTIONS, long(FMath::Max(MaxConnectionsPerServer, 0)));
	// Started last, because Run uses Multi at once.
	Thread = FRunnableThread::Create(this, TEXT("HttpWorker"));
}

FCurlHttpTransport::~FCurlHttpTransport()
{
	// The worker must have ended and released its easy handles before the multi handle goes.
	Shutdown();
	curl_multi_cleanup(CurlHttpTransportPrivate::AsMulti(Multi));
}

void FCurlHttpTransport::Start(uint64 Id, FHttpTransfer&& Transfer)
{
	{
		std::lock_guard<std::mutex> Lock(CommandMutex);
		PendingStarts.Add(TPair<uint64, FHttpTransfer>(Id, MoveTemp(Transfer)));
	}
	// Ends the worker's poll early; this libcurl call is allowed from other threads.
	curl_multi_wakeup(CurlHttpTransportPrivate::AsMulti(Multi));
}

void FCurlHttpTransport::Cancel(uint64 Id)
{
	{
		std::lock_guard<std::mutex> Lock(CommandMutex);
		PendingCancels.Add(Id);
	}
	curl_multi_wakeup(CurlHttpTransportPrivate::AsMulti(Multi));
}

void FCurlHttpTransport::Stop()
{
	// Set before the wake-up; the other way round, the worker could look too early and sleep for
	// another second.
	bStopping = true;
	curl_multi_wakeup(CurlHttpTransportPrivate::AsMulti(Multi));
}

void FCurlHttpTransport::Shutdown()
{
	// A second call, such as the destructor's after an explicit Shutdown, finds no thread and
	// skips this. Waiting for the worker first also means OnFinished is not cleared while it is in
	// use.
	if (Thread)
	{
		Stop();
		Thread->WaitForCompletion();
		delete Thread;
		Thread = nullptr;
	}
	// Nothing is reported after this.
	OnFinished = nullptr;
}

uint32 FCurlHttpTransport::Run()
{
	CURLM* MultiHandle = CurlHttpTransportPrivate::AsMulti(Multi);
	while (!bStopping)
	{
		TakeCommands();
		int Running = 0;
		curl_multi_perform(MultiHandle, &Running);
		int Left = 0;
		while (CURLMsg* Message = curl_multi_info_read(MultiHandle, &Left))
		{
			if (Message->msg == CURLMSG_DONE)
			{
				FJob* Job = nullptr;
				curl_easy_getinfo(Message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&Job));
				// The result is passed by value: releasing the job removes its handle, after which
				// Message is no longer valid.
				FinishJob(Job, Message->data.result);
			}
		}
		if (!bStopping)
		{
			// Sleeps until a socket is ready, a wake-up comes or 1000 ms pass. A wake-up sent just
			// before this call still makes it return at once.
			curl_multi_poll(MultiHandle, nullptr, 0, 1000, nullptr);
		}
	}

	// Shutting down: whatever is queued or running ends as a failure.
	TakeCommands();
	while (Jobs.Num() > 0)
	{
		// FailJob takes the job out of Jobs, which is what ends this loop.
		FailJob(Jobs.Last(), TEXT("cancelled: the HTTP module shut down"));
	}
	return 0;
}

void FCurlHttpTransport::TakeCommands()
{
	TArray<TPair<uint64, FHttpTransfer>> Starts;
	TArray<uint64> Cancels;
	{
		std::lock_guard<std::mutex> Lock(CommandMutex);
		// The lists are emptied under the lock and worked through after it, so callers do not wait
		// for libcurl.
		Starts = MoveTemp(PendingStarts);
		PendingStarts.Reset();
		Cancels = MoveTemp(PendingCancels);
		PendingCancels.Reset();
	}
	// Starts go before cancels, so a transfer started and cancelled within one turn is found below
	// and reported as cancelled. A cancel whose job has already ended matches nothing and is
	// dropped.
	for (TPair<uint64, FHttpTransfer>& Start : Starts)
	{
		AddJob(Start.Key, MoveTemp(Start.Value));
	}
	for (const uint64 Id : Cancels)
	{
		for (FJob* Job : Jobs)
		{
			if (Job->Id == Id)
			{
				FailJob(Job, TEXT("cancelled"));
				// FailJob has changed Jobs, so the iteration must not go on.
				break;
			}
		}
	}
}

void FCurlHttpTransport::AddJob(uint64 Id, FHttpTransfer&& Transfer)
{
	FJob* Job = new FJob;
	Job->Id = Id;
	Job->Transfer = MoveTemp(Transfer);
	Job->Response->URL = Job->Transfer.URL;
	Jobs.Add(Job);

	CURL* Easy = curl_easy_init();
	Job->Easy = Easy;
	const FHttpTransfer& T = Job->Transfer;
	curl_easy_setopt(Easy, CURLOPT_URL, *T.URL);
	curl_easy_setopt(Easy, CURLOPT_PRIVATE, Job);
	curl_easy_setopt(Easy, CURLOPT_ERRORBUFFER, Job->ErrorText);
	// Keeps libcurl from using signals for timeouts, which does not suit a program with several
	// threads.
	curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &FJob::OnBody);
	curl_easy_setopt(Easy, CURLOPT_WRITEDATA, Job);
	curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &FJob::OnHeader);
	curl_easy_setopt(Easy, CURLOPT_HEADERDATA, Job);
	// Peers are checked against the system's certificate store, which is libcurl's default.
	curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYPEER, 1L);
	curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYHOST, 2L);
	// Refuses a too large body by its announced length; OnBody counts the bytes that really
	// arrive.
	curl_easy_setopt(Easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(FHttpModule::MaxResponseBytes));
	if (T.TimeoutSeconds > 0.0f)
	{
		// 2.5 seconds become 2500 ms; zero or less leaves the transfer without a limit.
		curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, long(T.TimeoutSeconds * 1000.0f));
	}

	if (T.Verb == TEXT("HEAD"))
	{
		curl_easy_setopt(Easy, CURLOPT_NOBODY, 1L);
	}
	else
	{
		const bool bSendsBody = T.Verb == TEXT("POST") || T.Verb == TEXT("PUT") || T.Verb == TEXT("PATCH") || T.Content.Num() > 0;
		if (bSendsBody)
		{
			// The size is given explicitly because content may hold zero bytes. libcurl does not
			// copy the body, but reads it from the job's own Transfer.
			curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(T.Content.Num()));
			curl_easy_setopt(Easy, CURLOPT_POSTFIELDS, T.Content.Num() > 0 ? reinterpret_cast<const char*>(T.Content.GetData()) : "");
		}
		// libcurl names the request after its body (POST with one, GET without); any other verb,
		// a GET with content among them, goes out by name.
		if (T.Verb != (bSendsBody ? TEXT("POST") : TEXT("GET")))
		{
			// A PUT with a body is set up like a POST and a bare DELETE like a GET; just the name
			// sent differs.
			curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, *T.Verb);
		}
	}

	for (const TPair<FString, FString>& Header : T.Headers.Pairs)
	{
		// "Name;" is libcurl's way of sending a header with an empty value.
		const FString Line = Header.Value.IsEmpty() ? Header.Key + TEXT(";") : Header.Key + TEXT(": ") + Header.Value;
		// The list copies the text, so Line may go out of scope.
		Job->HeaderList = curl_slist_append(Job->HeaderList, *Line);
	}
	// libcurl would add a form content type to bodies that set none, and wait for a
	// 100-continue on large ones; the request says what it sends.
	if (!T.Headers.Find(TEXT("Content-Type")))
	{
		// A name with nothing after the colon tells libcurl to leave that header out.
		Job->HeaderList = curl_slist_append(Job->HeaderList, "Content-Type:");
	}
	Job->HeaderList = curl_slist_append(Job->HeaderList, "Expect:");
	curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, Job->HeaderList);

	curl_multi_add_handle(CurlHttpTransportPrivate::AsMulti(Multi), Easy);
}

void FCurlHttpTransport::FinishJob(FJob* Job, int Code)
{
	// This means the exchange worked, not that the server agreed: a 404 is also reported as a
	// response with its code.
	if (Code == CURLE_OK)
	{
		long ResponseCode = 0;
		curl_easy_getinfo(Job->Easy, CURLINFO_RESPONSE_CODE, &ResponseCode);
		Job->Response->ResponseCode = int32(ResponseCode);
		FHttpTransferResult Result;
		Result.Id = Job->Id;
		Result.Response = Job->Response;
		Result.FinishSeconds = FPlatformTime::Seconds();
		if (OnFinished)
		{
			OnFinished(MoveTemp(Result));
		}
		ReleaseJob(Job);
		return;
	}
	FString Error;
	// A transfer stopped by OnBody arrives here as a plain write error, so the flag is looked at
	// first.
	if (Job->bTooLarge || Code == CURLE_FILESIZE_EXCEEDED)
	{
		Error = TEXT("the response body is over 64 MiB");
	}
	else
	{
		Error = FString(curl_easy_strerror(CURLcode(Code)));
		if (Job->ErrorText[0] != '\0')
		{
			Error += TEXT(": ");
			Error += Job->ErrorText;
		}
	}
	FailJob(Job, Error);
}

void FCurlHttpTransport::FailJob(FJob* Job, const FString& Error)
{
	// Response is left unset, so a partly received body is not handed on.
	FHttpTransferResult Result;
	Result.Id = Job->Id;
	Result.Error = Error;
	Result.FinishSeconds = FPlatformTime::Seconds();
	if (OnFinished)
	{
		OnFinished(MoveTemp(Result));
	}
	ReleaseJob(Job);
}

void FCurlHttpTransport::ReleaseJob(FJob* Job)
{
	// The order matters: the handle leaves the multi before its cleanup, and the header list and
	// job, which it points to, are freed after it.
	curl_multi_remove_handle(CurlHttpTransportPrivate::AsMulti(Multi), Job->Easy);
	curl_easy_cleanup(Job->Easy);
	curl_slist_free_all(Job->HeaderList);
	Jobs.Remove(Job);
	delete Job;
}
