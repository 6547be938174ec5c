// Requests through the HTTP module, each case twice: to the loopback server over libcurl, and
// through the fake transport answering the same routes.

#include "CurlHttpTransport.h"
#include "HttpModule.h"
#include "HttpResponse.h"
#include "HttpTestServer.h"
#include "FakeHttpTransport.h"
#include "Interfaces/IHttpResponse.h"
#include "TestWorld.h"
#include "Engine/World.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>

// Test parameter that decides which transport SetUp installs and, in some tests, which of the
// server's URLs is used.
enum class EHttpPath
{
	Loopback,
	Fake,
};

namespace HttpRequestTestsPrivate
{
// What a completion callback saw. Calls is a count rather than a flag so that a second completion
// can be told from the first. Callbacks write through a reference, so the object has to outlive
// the delivery of its request.
struct FCompletion
{
	int32 Calls = 0;
	FHttpResponsePtr Response;
	bool bConnected = false;
};

// Runs the module's delivery until Done holds or the time is up.
template<typename FDone>
bool PumpUntil(FDone&& Done, double Seconds = 10.0)
{
	const double End = FPlatformTime::Seconds() + Seconds;
	while (FPlatformTime::Seconds() < End)
	{
		// The tick comes before the check, so one delivery runs even when Done already holds.
		// Completions happen inside this call, on the test's own thread, which is why Done can
		// read them without a lock.
		FHttpModule::Get().Tick();
		if (Done())
		{
			return true;
		}
		FPlatformProcess::Sleep(0.001f);
	}
	return false;
}

// Delivers whatever arrives for a while.
void PumpFor(double Seconds)
{
	// The condition never holds, so the whole time is spent ticking. Tests use this to show that
	// nothing further arrives.
	PumpUntil([] { return false; }, Seconds);
}

// Waits, without delivering, until a transfer has finished on the transport.
void WaitForFinishedTransfer()
{
	// The wait ends silently after ten seconds, so returning from here does not prove that a
	// transfer has finished.
	const double End = FPlatformTime::Seconds() + 10.0;
	while (FHttpModule::Get().GetNumPendingDeliveries() == 0 && FPlatformTime::Seconds() < End)
	{
		FPlatformProcess::Sleep(0.001f);
	}
}

FString BodyOf(const FCompletion& Completion)
{
	// The placeholder keeps a missing response distinct from an empty body, which is a valid
	// answer for status 204, for example.
	return Completion.Response ? Completion.Response->GetContentAsString() : FString(TEXT("<no response>"));
}

}
using namespace HttpRequestTestsPrivate;

// Fixture that owns the server and, on the fake path, the transport. The HTTP module is shared by
// all tests in the process, so what SetUp changes there is put back by TearDown.
class HttpRequestTest : public ::testing::TestWithParam<EHttpPath>
{
protected:
	void SetUp() override
	{
		if (GetParam() == EHttpPath::Fake)
		{
			Fake = MakeShared<FFakeHttpTransport>();
			// The fake answers with the server's own function, so both paths can share one set of
			// expectations.
			Fake->SetResponder(&FHttpTestServer::Answer);
			FHttpModule::Get().SetTransport(Fake);
		}
		else
		{
			// The loopback server's accept queue holds five connections: more at once would wait
			// for the client's connection retry.
			FHttpModule::Get().SetMaxConnectionsPerServer(4);
			FHttpModule::Get().SetTransport(nullptr);
		}
	}

	void TearDown() override
	{
		// Held requests are let go first, since otherwise the pump below could sit waiting for
		// answers that are being kept back. The transport is replaced only after the pump, when
		// the requests have had their chance to complete.
		ReleaseHeld();
		PumpUntil([] { return FHttpModule::Get().GetNumRequestsInFlight() == 0; });
		FHttpModule::Get().SetTransport(nullptr);
		FHttpModule::Get().SetMaxConnectionsPerServer(-1);
	}

	// Completions of tests that start many requests; kept here so that requests a failed test
	// leaves running are delivered into live storage by TearDown.
	TArray<FCompletion> ManyCompletions;

	// Builds a request without starting it, so a test can still add headers, content or a
	// time-out. The callback keeps a reference to Completion, not a copy: it must stay at the same
	// address until the request is delivered.
	TSharedRef<IHttpRequest> Make(const TCHAR* Verb, const FString& URL, FCompletion& Completion)
	{
		TSharedRef<IHttpRequest> Request = FHttpModule::Get().CreateRequest();
		Request->SetVerb(Verb);
		Request->SetURL(URL);
		Request->OnProcessRequestComplete().BindLambda([&Completion](FHttpRequestPtr, FHttpResponsePtr Response, bool bConnected)
		{
			++Completion.Calls;
			Completion.Response = Response;
			Completion.bConnected = bConnected;
		});
		return Request;
	}

	void ReleaseHeld()
	{
		// Fake is null on the loopback path. Calling this more than once is expected: some tests
		// release early and TearDown does so again.
		if (Fake)
		{
			Fake->ReleaseHeld();
		}
		Server.ReleaseHeld();
	}

	FHttpTestServer Server;
	// Stays null on the loopback path, so tests also use it to ask whether the transfers can be
	// inspected.
	TSharedPtr<FFakeHttpTransport> Fake;
};

namespace
{
// Gives the suffix of each test name, so a failure reads as .../Loopback or .../Fake instead of an
// index.
const char* PathName(const ::testing::TestParamInfo<EHttpPath>& Info)
{
	return Info.param == EHttpPath::Loopback ? "Loopback" : "Fake";
}
}

INSTANTIATE_TEST_SUITE_P(Http, HttpRequestTest, ::testing::Values(EHttpPath::Loopback, EHttpPath::Fake), PathName);

TEST_P(HttpRequestTest, VerbsCarryTheirHeadersAndBodies)
{
	const struct
	{
		const TCHAR* Verb;
		const TCHAR* Body;
	} Cases[] = {
		{TEXT("GET"), TEXT("")},
		{TEXT("POST"), TEXT("{\"email\": \"a@b.c\"}")},
		{TEXT("PUT"), TEXT("token=abc%20def")},
		{TEXT("DELETE"), TEXT("")},
		{TEXT("patch"), TEXT("\xC5\x81\xC3\xB3\x64\xC5\xBA")},
		// Answered with headers only: waiting for a body would run into the time-out.
		{TEXT("HEAD"), TEXT("")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Verb);
		FCompletion Completion;
		const FString URL = Server.URL(TEXT("/echo"));
		TSharedRef<IHttpRequest> Request = Make(Case.Verb, URL, Completion);
		Request->SetHeader(TEXT("X-Test"), TEXT("first"));
		// Header names match regardless of case, so this extends X-Test instead of adding a second
		// header; the values join as "first, second".
		Request->AppendToHeader(TEXT("x-test"), TEXT("second"));
		Request->SetHeader(TEXT("Content-Type"), TEXT("text/plain"));
		Request->SetContentAsString(Case.Body);
		EXPECT_EQ(Request->GetHeader(TEXT("X-TEST")), TEXT("first, second"));
		ASSERT_TRUE(Request->ProcessRequest());
		// Holds even if the transport has already answered, because the status changes only when a
		// tick delivers the result.
		EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Processing);
		ASSERT_TRUE(PumpUntil([&] { return Completion.Calls > 0; }));

		ASSERT_TRUE(Completion.bConnected);
		ASSERT_TRUE(Completion.Response.IsValid());
		// The verb is sent in upper case whatever the caller wrote: "patch" comes back from the
		// echo as "PATCH".
		const FString Verb = FString(Case.Verb).ToUpper();
		EXPECT_EQ(Completion.Response->GetResponseCode(), 200);
		// The echo is the verb, a space and the body, so PUT gives "PUT token=abc%20def" and an
		// empty GET gives "GET " with the space kept.
		const FString Expected = Verb == TEXT("HEAD") ? FString() : Verb + TEXT(" ") + Case.Body;
		EXPECT_STREQ(*Completion.Response->GetContentAsString(), *Expected);
		EXPECT_EQ(Completion.Response->GetHeader(TEXT("x-echo")), TEXT("first, second"));
		EXPECT_TRUE(Completion.Response->GetContentType().StartsWith(TEXT("text/plain")));
		EXPECT_TRUE(Completion.Response->GetAllHeaders().Contains(TEXT("X-Echo: first, second")));
		EXPECT_EQ(Completion.Response->GetURL(), URL);
		EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Succeeded);
		EXPECT_EQ(Request->GetResponse(), Completion.Response);
		EXPECT_GT(Request->GetElapsedTime(), 0.0f);
		if (Fake)
		{
			const FHttpTransfer& Sent = Fake->GetTransfers().Last();
			EXPECT_EQ(Sent.Verb, Verb);
			// No time-out was set on this request, so the transfer must carry the module's
			// default.
			EXPECT_FLOAT_EQ(Sent.TimeoutSeconds, FHttpModule::Get().GetHttpTimeout());
		}
		// Gives a wrongly repeated completion time to show itself before the count is checked.
		PumpFor(0.01);
		EXPECT_EQ(Completion.Calls, 1);
	}
}

// An HTTP error is still an answer: 404 or 500 completes as connected and Succeeded, and callers
// have to look at the code themselves. Failed is left for requests that got no usable response.
TEST_P(HttpRequestTest, StatusCodesArePassedThroughAsAnsweredRequests)
{
	for (const int32 Code : {200, 201, 204, 400, 401, 404, 500})
	{
		SCOPED_TRACE(Code);
		FCompletion Completion;
		TSharedRef<IHttpRequest> Request = Make(TEXT("GET"), Server.URL(FString::Printf(TEXT("/status/%d"), Code)), Completion);
		ASSERT_TRUE(Request->ProcessRequest());
		ASSERT_TRUE(PumpUntil([&] { return Completion.Calls > 0; }));
		EXPECT_TRUE(Completion.bConnected);
		ASSERT_TRUE(Completion.Response.IsValid());
		EXPECT_EQ(Completion.Response->GetResponseCode(), Code);
		// Status 204 carries no content, so its body must be empty while the others return text
		// such as "status 404".
		EXPECT_EQ(BodyOf(Completion), Code == 204 ? FString() : FString::Printf(TEXT("status %d"), Code));
		EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Succeeded);
	}
}

TEST_P(HttpRequestTest, TheVerbSetIsTheVerbOnTheWireWithOrWithoutContent)
{
	// The raw server reads a body with any verb (the library server takes none with a GET).
	const FString URL = GetParam() == EHttpPath::Loopback ? Server.RawURL(TEXT("/echo")) : Server.URL(TEXT("/echo"));
	for (const TCHAR* Verb : {TEXT("GET"), TEXT("POST"), TEXT("PUT"), TEXT("DELETE"), TEXT("PATCH")})
	{
		// Each verb goes out without and with a body, so that adding content cannot turn a GET
		// into a POST, nor leaving it out turn a POST into a GET.
		for (const TCHAR* Body : {TEXT(""), TEXT("{\"query\": 1}")})
		{
			SCOPED_TRACE(*(FString(Verb) + TEXT(" with \"") + Body + TEXT("\"")));
			FCompletion Completion;
			TSharedRef<IHttpRequest> Request = Make(Verb, URL, Completion);
			Request->SetHeader(TEXT("Content-Type"), TEXT("application/json"));
			Request->SetContentAsString(Body);
			ASSERT_TRUE(Request->ProcessRequest());
			ASSERT_TRUE(PumpUntil([&] { return Completion.Calls > 0; }));
			ASSERT_TRUE(Completion.Response.IsValid());
			EXPECT_EQ(Completion.Response->GetResponseCode(), 200);
			EXPECT_EQ(BodyOf(Completion), FString(Verb) + TEXT(" ") + Body);
		}
	}
}

TEST_P(HttpRequestTest, StatusesOutsideHttpFailTheRequest)
{
	// The pairs 99/200 and 599/600 frame the accepted range. A reply with status 600 did arrive,
	// yet the request reports no connection and no response, just as if the server had been
	// unreachable.
	const struct
	{
		int32 Code;
		bool bAnswer;
	} Cases[] = {
		{0, false},
		{42, false},
		{99, false},
		{200, true},
		{599, true},
		{600, false},
		{999, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Code);
		FCompletion Completion;
		const FString Path = FString::Printf(TEXT("/status/%d"), Case.Code);
		TSharedRef<IHttpRequest> Request = Make(TEXT("GET"), GetParam() == EHttpPath::Loopback ? Server.RawURL(Path) : Server.URL(Path), Completion);
		ASSERT_TRUE(Request->ProcessRequest());
		ASSERT_TRUE(PumpUntil([&] { return Completion.Calls > 0; }));
		EXPECT_EQ(Completion.bConnected, Case.bAnswer);
		EXPECT_EQ(Completion.Response.IsValid(), Case.bAnswer);
		EXPECT_EQ(Request->GetStatus(), Case.bAnswer ? EHttpRequestStatus::Succeeded : EHttpRequestStatus::Failed);
		if (Case.bAnswer && Completion.Response)
		{
			EXPECT_EQ(Completion.Response->GetResponseCode(), Case.Code);
		}
		EXPECT_EQ(Completion.Calls, 1);
	}
}

TEST_P(HttpRequestTest, ClosedPortAndSlowServerFailWithoutResponse)
{
	const struct
	{
		const TCHAR* Name;
		FString URL;
		float Timeout;
	} Cases[] = {
		{TEXT("closed port"), FString::Printf(TEXT("http://127.0.0.1:%d/echo"), FHttpTestServer::ClosedPort()), 5.0f},
		{TEXT("slower than the time-out"), Server.URL(TEXT("/slow")), 0.3f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCompletion Completion;
		TSharedRef<IHttpRequest> Request = Make(TEXT("GET"), Case.URL, Completion);
		Request->SetTimeout(Case.Timeout);
		ASSERT_TRUE(Request->ProcessRequest());
		ASSERT_TRUE(PumpUntil([&] { return Completion.Calls > 0; }));
		EXPECT_FALSE(Completion.bConnected);
		EXPECT_FALSE(Completion.Response.IsValid());
		EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
		EXPECT_FALSE(Request->GetResponse().IsValid());
		// The closed port is allowed five seconds, so ending below 1.9 shows that it fails on the
		// refused connection and not by running out its time. For the slow route it shows that the
		// 0.3 seconds set on the request are the limit in force.
		EXPECT_LT(Request->GetElapsedTime(), 1.9f);
	}
}

TEST_P(HttpRequestTest, CancelGivesOneFailedCompletionInTheNextDelivery)
{
	FCompletion Completion;
	TSharedRef<IHttpRequest> Request = Make(TEXT("GET"), Server.URL(TEXT("/hold")), Completion);
	ASSERT_TRUE(Request->ProcessRequest());
	Request->CancelRequest();
	// Cancelling twice must still lead to a single completion.
	Request->CancelRequest();
	// CancelRequest does not call back from inside itself; the failure waits for the next tick, so
	// a caller can cancel without being re-entered.
	EXPECT_EQ(Completion.Calls, 0);
	ASSERT_TRUE(PumpUntil([&] { return Completion.Calls > 0; }));
	EXPECT_FALSE(Completion.bConnected);
	EXPECT_FALSE(Completion.Response.IsValid());
	EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);

	// The server may now answer a request that has already completed as cancelled. Neither that
	// late answer nor another cancel may raise the count above one.
	ReleaseHeld();
	Request->CancelRequest();
	PumpFor(0.05);
	EXPECT_EQ(Completion.Calls, 1);
	EXPECT_EQ(FHttpModule::Get().GetNumRequestsInFlight(), 0);
}

// When ProcessRequest returns false the callback is not called, so the caller has to handle the
// refusal at the call. The cases cover an empty URL, a missing or unsupported scheme, a missing
// host, and unknown or empty verbs.
TEST_P(HttpRequestTest, RefusedRequestsNeverComplete)
{
	const struct
	{
		const TCHAR* Verb;
		FString URL;
	} Cases[] = {
		{TEXT("GET"), FString()},
		{TEXT("GET"), TEXT("not a url")},
		{TEXT("GET"), TEXT("127.0.0.1/echo")},
		{TEXT("GET"), TEXT("ftp://127.0.0.1/echo")},
		{TEXT("GET"), TEXT("http://")},
		{TEXT("FETCH"), Server.URL(TEXT("/echo"))},
		{TEXT(""), Server.URL(TEXT("/echo"))},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*(FString(Case.Verb) + TEXT(" ") + Case.URL));
		FCompletion Completion;
		TSharedRef<IHttpRequest> Request = Make(Case.Verb, Case.URL, Completion);
		EXPECT_FALSE(Request->ProcessRequest());
		// A refused request stays NotStarted instead of becoming Failed, which is what sets it
		// apart from one that was sent.
		EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::NotStarted);
		PumpFor(0.02);
		EXPECT_EQ(Completion.Calls, 0);
	}
	EXPECT_EQ(FHttpModule::Get().GetNumRequestsInFlight(), 0);
}

TEST_P(HttpRequestTest, FiftyConcurrentRequestsEachCompleteOnce)
{
	constexpr int32 Count = 50;
	TArray<FCompletion>& Completions = ManyCompletions;
	// The array gets its full size before the first request is made, because each callback refers
	// to its element and growing the array later could move them.
	Completions.SetNum(Count);
	TArray<TSharedRef<IHttpRequest>> Requests;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		TSharedRef<IHttpRequest> Request = Make(TEXT("POST"), Server.URL(TEXT("/echo")), Completions[Index]);
		Request->SetContentAsString(FString::Printf(TEXT("request %d"), Index));
		ASSERT_TRUE(Request->ProcessRequest());
		Requests.Add(Request);
	}
	// Requests count as in flight until they are delivered, and nothing ticks in the loop above,
	// so all 50 are counted even if some have been answered or wait for a free connection.
	EXPECT_EQ(FHttpModule::Get().GetNumRequestsInFlight(), Count);
	ASSERT_TRUE(PumpUntil([] { return FHttpModule::Get().GetNumRequestsInFlight() == 0; }));
	PumpFor(0.02);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(Completions[Index].Calls, 1);
		// The index in the body shows that each answer reached its own request and not merely that
		// 50 answers came.
		EXPECT_EQ(BodyOf(Completions[Index]), FString::Printf(TEXT("POST request %d"), Index));
	}
}

TEST_P(HttpRequestTest, BoundObjectThatIsGoneIsNotCalled)
{
	struct FListener : TSharedFromThis<FListener>
	{
		int32* Calls = nullptr;
		void OnComplete(FHttpRequestPtr, FHttpResponsePtr, bool) { ++*Calls; }
	};
	int32 Calls = 0;
	TSharedPtr<FListener> Listener = MakeShared<FListener>();
	// The counter lives outside the listener so that it can still be read once the listener is
	// gone.
	Listener->Calls = &Calls;
	TSharedRef<IHttpRequest> Request = FHttpModule::Get().CreateRequest();
	Request->SetURL(Server.URL(TEXT("/echo")));
	// BindSP keeps only a weak reference, so the request does not keep the listener alive.
	Request->OnProcessRequestComplete().BindSP(Listener.ToSharedRef(), &FListener::OnComplete);
	ASSERT_TRUE(Request->ProcessRequest());
	// Drops the last strong reference while the request is still undelivered, as no tick has run
	// yet.
	Listener.Reset();
	ASSERT_TRUE(PumpUntil([] { return FHttpModule::Get().GetNumRequestsInFlight() == 0; }));
	EXPECT_EQ(Calls, 0);
	// The missing listener affects only the callback; the request itself finishes normally.
	EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Succeeded);
}

TEST_P(HttpRequestTest, CompletionsArriveOnlyInTheFramesDeliveryStep)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid());
	int32 Calls = 0;
	bool bDuringWorldTick = false;
	TSharedRef<IHttpRequest> Request = FHttpModule::Get().CreateRequest();
	Request->SetURL(Server.URL(TEXT("/echo")));
	Request->OnProcessRequestComplete().BindLambda([&](FHttpRequestPtr, FHttpResponsePtr, bool)
	{
		++Calls;
		// Records whether the world was in its tick at the moment of the callback, which cannot be
		// found out after Step has returned.
		bDuringWorldTick = World.GetWorld()->IsInTick();
	});
	ASSERT_TRUE(Request->ProcessRequest());
	EXPECT_EQ(Calls, 0);

	// Finished on the transport, still waiting for the frame.
	WaitForFinishedTransfer();
	// Confirms that the wait above ended because the transfer finished and not because its time
	// ran out.
	ASSERT_EQ(FHttpModule::Get().GetNumPendingDeliveries(), 1);
	EXPECT_EQ(Calls, 0);
	EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Processing);

	// One step must both deliver the result and do so within the world tick; the second step shows
	// that it is not delivered again.
	World.Step();
	EXPECT_EQ(Calls, 1);
	EXPECT_TRUE(bDuringWorldTick);
	World.Step();
	EXPECT_EQ(Calls, 1);
}

TEST_P(HttpRequestTest, ShutdownDeliversPendingRequestsAsFailures)
{
	constexpr int32 Count = 3;
	TArray<FCompletion> Completions;
	Completions.SetNum(Count);
	TArray<TSharedRef<IHttpRequest>> Requests;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The held route gives no answer by itself, so these requests are still open when the
		// module goes away.
		Requests.Add(Make(TEXT("GET"), Server.URL(TEXT("/hold")), Completions[Index]));
		ASSERT_TRUE(Requests.Last()->ProcessRequest());
	}
	// The answered one is delivered as it came; the held ones fail.
	FCompletion Answered;
	TSharedRef<IHttpRequest> Quick = Make(TEXT("GET"), Server.URL(TEXT("/echo")), Answered);
	ASSERT_TRUE(Quick->ProcessRequest());
	// Only the quick request can finish here, so its result is waiting undelivered when the module
	// is unloaded.
	WaitForFinishedTransfer();

	// Unloading has to deliver everything before it returns: no tick runs between this call and
	// the checks below.
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(TEXT("HTTP")));
	EXPECT_FALSE(FHttpModule::IsAvailable());
	EXPECT_EQ(Answered.Calls, 1);
	EXPECT_TRUE(Answered.bConnected);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(Completions[Index].Calls, 1);
		EXPECT_FALSE(Completions[Index].bConnected);
		EXPECT_EQ(Requests[Index]->GetStatus(), EHttpRequestStatus::Failed);
	}

	// A new module starts clean; the old requests hear nothing more.
	ReleaseHeld();
	// Pumping goes through FHttpModule::Get(), which provides a module again after the unload. The
	// released answers must not reach the completions a second time.
	PumpFor(0.05);
	for (const FCompletion& Completion : Completions)
	{
		EXPECT_EQ(Completion.Calls, 1);
	}
	EXPECT_EQ(FHttpModule::Get().GetNumRequestsInFlight(), 0);
}

TEST(HttpCurlTransport, AnyVerbGoesOutByItsName)
{
	// Requests take only the six verbs they know; the transport sends whatever it is handed.
	FHttpTestServer Server;
	// Guards Results, which the transport's callback fills and the loop below empties. Transport
	// is declared after both, so it is destroyed before the things its callback refers to.
	std::mutex Mutex;
	TArray<FHttpTransferResult> Results;
	FCurlHttpTransport Transport(4);
	Transport.SetOnFinished([&](FHttpTransferResult&& Result)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Results.Add(MoveTemp(Result));
	});
	const struct
	{
		const TCHAR* Verb;
		const TCHAR* Body;
	} Cases[] = {
		{TEXT("PROPFIND"), TEXT("")},
		{TEXT("PROPFIND"), TEXT("<prop/>")},
		{TEXT("PURGE"), TEXT("")},
		{TEXT("GET"), TEXT("q=1")},
		{TEXT("DELETE"), TEXT("id=7")},
	};
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		SCOPED_TRACE(*(FString(Cases[Index].Verb) + TEXT(" with \"") + Cases[Index].Body + TEXT("\"")));
		FHttpTransfer Transfer;
		Transfer.Verb = Cases[Index].Verb;
		Transfer.URL = Server.RawURL(TEXT("/echo"));
		const FString Body(Cases[Index].Body);
		Transfer.Content.SetNumUninitialized(Body.NumBytes());
		// An empty body has nothing to copy, and skipping it avoids handing memcpy the data
		// pointer of an empty array.
		if (Body.NumBytes() > 0)
		{
			std::memcpy(Transfer.Content.GetData(), *Body, Body.NumBytes());
		}
		Transfer.TimeoutSeconds = 10.0f;
		// Ids run from 1 to 5 and come back in the result, which ties each answer to its transfer.
		Transport.Start(uint64(Index + 1), MoveTemp(Transfer));
		const double End = FPlatformTime::Seconds() + 10.0;
		TArray<FHttpTransferResult> Finished;
		while (Finished.IsEmpty() && FPlatformTime::Seconds() < End)
		{
			// The sleep comes before the lock is taken, so the callback is not kept waiting during
			// it. The lock ends with each pass of the loop.
			FPlatformProcess::Sleep(0.001f);
			std::lock_guard<std::mutex> Lock(Mutex);
			Finished = MoveTemp(Results);
			// Leaves the array plainly empty after the move, so a result cannot be counted for the
			// next case too.
			Results.Reset();
		}
		ASSERT_EQ(Finished.Num(), 1);
		EXPECT_EQ(Finished[0].Id, uint64(Index + 1));
		ASSERT_TRUE(Finished[0].Response.IsValid()) << *Finished[0].Error;
		EXPECT_EQ(Finished[0].Response->GetResponseCode(), 200);
		EXPECT_EQ(Finished[0].Response->GetContentAsString(), FString(Cases[Index].Verb) + TEXT(" ") + Body);
	}
	Transport.Shutdown();
}

// A body that is too large must fail the request as a whole: the caller gets no response at all,
// not a shortened one. Both routes have to end the same way.
TEST(HttpModule, BodiesOverTheLimitFailTheRequest)
{
	FHttpTestServer Server;
	FHttpModule::Get().SetTransport(nullptr);
	for (const TCHAR* Path : {TEXT("/huge"), TEXT("/huge-chunked")})
	{
		SCOPED_TRACE(Path);
		FCompletion Completion;
		TSharedRef<IHttpRequest> Request = FHttpModule::Get().CreateRequest();
		Request->SetURL(Server.URL(Path));
		Request->OnProcessRequestComplete().BindLambda([&](FHttpRequestPtr, FHttpResponsePtr Response, bool bConnected)
		{
			++Completion.Calls;
			Completion.Response = Response;
			Completion.bConnected = bConnected;
		});
		ASSERT_TRUE(Request->ProcessRequest());
		// Allows a minute instead of the usual ten seconds, as a large body may have to be moved
		// before the limit is reached.
		ASSERT_TRUE(PumpUntil([&] { return Completion.Calls > 0; }, 60.0));
		EXPECT_FALSE(Completion.bConnected);
		EXPECT_FALSE(Completion.Response.IsValid());
		EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
	}
}

TEST(HttpModule, DefaultTimeOutComesFromTheEngineIni)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_NE(GConfig, nullptr);
	float Configured = 0.0f;
	// The configured value is kept for the comparison and for putting it back at the end.
	ASSERT_TRUE(GConfig->GetFloat(TEXT("HTTP"), TEXT("HttpTimeout"), Configured, GEngineIni));
	EXPECT_FLOAT_EQ(FHttpModule::Get().CreateRequest()->GetTimeout(), Configured);

	// The setting is read when a request is created, so a change applies to the next request
	// without reloading the module.
	GConfig->SetFloat(TEXT("HTTP"), TEXT("HttpTimeout"), 12.5f, GEngineIni);
	TSharedRef<IHttpRequest> Request = FHttpModule::Get().CreateRequest();
	EXPECT_FLOAT_EQ(Request->GetTimeout(), 12.5f);
	// A time-out set on the request wins over the configured one.
	Request->SetTimeout(2.0f);
	EXPECT_FLOAT_EQ(Request->GetTimeout(), 2.0f);
	// The configuration outlives this test, so the old value goes back. The checks since the
	// change are EXPECT, not ASSERT, so this line is reached even when one of them fails.
	GConfig->SetFloat(TEXT("HTTP"), TEXT("HttpTimeout"), Configured, GEngineIni);
}
