// What the HTTP module costs over libcurl itself: 1,000 GETs to a loopback server with 8 in
// flight, through the module (requests, the worker thread, delivery in Tick) and through a raw
// libcurl multi handle driven on the calling thread, interleaved round by round. The ratio is
// module time over raw time.

#include "BenchmarkRatio.h"
#include "CoreMinimal.h"
#include "HttpModule.h"
#include "Interfaces/IHttpResponse.h"
#include "Modules/ModuleManager.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace HttpBenchmark
{
constexpr int32 NumRequests = 1000;
constexpr int32 NumInFlight = 8;

// A small answer, the size of an account-service reply.
struct FLoopbackServer
{
	httplib::Server Server;
	std::thread Listener;
	int Port = 0;

	FLoopbackServer()
	{
		Server.new_task_queue = [] { return new httplib::ThreadPool(16); };
		// Headers and body go out as separate writes; without this each answer waits on a delayed ACK.
		Server.set_tcp_nodelay(true);
		// A kept-alive connection is polled for its next request only every few milliseconds, which
		// would hide both sides behind the server; a fresh connection per request is answered at once.
		Server.set_keep_alive_max_count(1);
		Server.Get("/bench", [](const httplib::Request&, httplib::Response& Out)
		{
			Out.set_content(std::string(256, 'x'), "application/json");
		});
		Port = Server.bind_to_any_port("127.0.0.1");
		Listener = std::thread([this] { Server.listen_after_bind(); });
		while (!Server.is_running())
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
	}

	~FLoopbackServer()
	{
		Server.stop();
		Listener.join();
	}

	std::string URL() const { return "http://127.0.0.1:" + std::to_string(Port) + "/bench"; }
};

void ThroughModule(const FString& URL)
{
	FHttpModule& Module = FHttpModule::Get();
	int32 Started = 0;
	int32 Done = 0;
	int64 Bytes = 0;
	std::function<void()> StartOne = [&]
	{
		TSharedRef<IHttpRequest> Request = Module.CreateRequest();
		Request->SetURL(URL);
		Request->OnProcessRequestComplete().BindLambda([&](FHttpRequestPtr, FHttpResponsePtr Response, bool bConnected)
		{
			++Done;
			Bytes += bConnected && Response ? Response->GetContentLength() : 0;
			if (Started < NumRequests)
			{
				StartOne();
			}
		});
		++Started;
		Request->ProcessRequest();
	};
	for (int32 Index = 0; Index < NumInFlight; ++Index)
	{
		StartOne();
	}
	while (Done < NumRequests)
	{
		Module.Tick();
		std::this_thread::yield();
	}
	benchmark::DoNotOptimize(Bytes);
}

size_t CollectBody(char* Data, size_t Size, size_t Count, void* User)
{
	static_cast<std::string*>(User)->append(Data, Size * Count);
	return Size * Count;
}

void ThroughRawCurl(CURLM* Multi, const std::string& URL)
{
	struct FTransfer
	{
		CURL* Easy = nullptr;
		std::string Body;
	};
	FTransfer Transfers[NumInFlight];
	int32 Started = 0;
	int32 Done = 0;
	int64 Bytes = 0;
	const auto StartOne = [&](FTransfer& Transfer)
	{
		Transfer.Easy = curl_easy_init();
		Transfer.Body.clear();
		curl_easy_setopt(Transfer.Easy, CURLOPT_URL, URL.c_str());
		curl_easy_setopt(Transfer.Easy, CURLOPT_NOSIGNAL, 1L);
		curl_easy_setopt(Transfer.Easy, CURLOPT_WRITEFUNCTION, &CollectBody);
		curl_easy_setopt(Transfer.Easy, CURLOPT_WRITEDATA, &Transfer.Body);
		curl_easy_setopt(Transfer.Easy, CURLOPT_PRIVATE, &Transfer);
		curl_multi_add_handle(Multi, Transfer.Easy);
		++Started;
	};
	for (FTransfer& Transfer : Transfers)
	{
		StartOne(Transfer);
	}
	while (Done < NumRequests)
	{
		int Running = 0;
		curl_multi_perform(Multi, &Running);
		int Left = 0;
		while (CURLMsg* Message = curl_multi_info_read(Multi, &Left))
		{
			if (Message->msg != CURLMSG_DONE)
			{
				continue;
			}
			FTransfer* Transfer = nullptr;
			curl_easy_getinfo(Message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&Transfer));
			Bytes += Message->data.result == CURLE_OK ? int64(Transfer->Body.size()) : 0;
			curl_multi_remove_handle(Multi, Transfer->Easy);
			curl_easy_cleanup(Transfer->Easy);
			++Done;
			if (Started < NumRequests)
			{
				StartOne(*Transfer);
			}
		}
		if (Done < NumRequests)
		{
			curl_multi_poll(Multi, nullptr, 0, 100, nullptr);
		}
	}
	benchmark::DoNotOptimize(Bytes);
}

void BM_HttpModuleAgainstRawCurlMulti(benchmark::State& State)
{
	FLoopbackServer Server;
	const std::string URL = Server.URL();
	const FString ModuleURL(URL);
	CURLM* Multi = curl_multi_init();
	BenchmarkRatio::MeasureInterleaved(State,
		"RawCurl", [&] { ThroughRawCurl(Multi, URL); },
		"Module", [&] { ThroughModule(ModuleURL); },
		NumRequests);
	curl_multi_cleanup(Multi);
}
BENCHMARK(BM_HttpModuleAgainstRawCurlMulti)->Iterations(31)->Unit(benchmark::kMillisecond);
}

int main(int ArgC, char** ArgV)
{
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	// The module's worker stops before static destruction begins.
	FModuleManager::Get().UnloadModule(TEXT("HTTP"));
	return 0;
}
