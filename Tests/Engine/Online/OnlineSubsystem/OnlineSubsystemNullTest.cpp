// The NULL online service driven through real world frames: answers come in the delivery step of
// a later frame, achievements keep their progress, and tests can hold or fail any call.

#include "HAL/PlatformMisc.h"
#include "Misc/ConfigCacheIni.h"
#include "OnlineSubsystem/OnlineSubsystemNull.h"
#include "GameFramework/Actor.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace OnlineSubsystemNullTests
{
	// The service is one object shared by the whole process, so the fixture resets it before and
	// after each test to keep names, forced failures and held answers from leaking into the next
	// one. Answers arrive only when World runs a frame, so a test makes a call, steps the world,
	// then looks at the result.
	class OnlineSubsystemNullTest : public ::testing::Test
	{
	protected:
		// World is a member, so it already exists when this body runs, and it is still alive while
		// the destructor body resets the service.
		OnlineSubsystemNullTest() : World(FTestWorldOptions::WithoutPlayer()) { Service().ResetForTesting(); }
		~OnlineSubsystemNullTest() override { Service().ResetForTesting(); }

		static FOnlineSubsystemNull& Service() { return FOnlineSubsystemNull::Get(); }
		static FUniqueNetIdRef Player(int32 LocalUserNum = 0)
		{
			// ToSharedRef needs a non-null id, so call this only for a local player in range whose
			// id has not been emptied or made to fail.
			return Service().GetIdentityInterface()->GetUniquePlayerId(LocalUserNum).ToSharedRef();
		}
		static IOnlineAchievements& Achievements() { return *Service().GetAchievementsInterface(); }

		// Queries player 0's achievements and waits for the answer.
		bool Query()
		{
			// Unset means that no answer came. Get(false) below turns both that and a failed
			// answer into false.
			TOptional<bool> Result;
			// The delegate refers to a local variable, so the answer has to arrive in the Step
			// below; do not use this helper while callbacks are held.
			Achievements().QueryAchievements(*Player(), FOnQueryAchievementsCompleteDelegate::CreateLambda(
				[&Result](const FUniqueNetId&, bool bOk) { Result = bOk; }));
			World.Step();
			return Result.Get(false);
		}

		// Writes one achievement's progress for player 0 and waits for the answer.
		FOnlineAchievementsWriteRef Write(const TCHAR* Id, float Percent, bool* bOutOk = nullptr)
		{
			// The write object is shared with the service, which updates its WriteState; the
			// caller gets it back to read the final state.
			FOnlineAchievementsWriteRef WriteObject = MakeShared<FOnlineAchievementsWrite>();
			// The stat's name is the achievement id and its value the progress in percent.
			WriteObject->SetFloatStat(FName(Id), Percent);
			bool bCalled = false;
			Achievements().WriteAchievements(*Player(), WriteObject, FOnAchievementsWrittenDelegate::CreateLambda(
				[&bCalled, bOutOk](const FUniqueNetId&, bool bOk) { bCalled = true; if (bOutOk) { *bOutOk = bOk; } }));
			// The call itself must not finish the work: the state may change only in the frame
			// that Step runs.
			EXPECT_EQ(WriteObject->WriteState, EOnlineAsyncTaskState::InProgress);
			World.Step();
			EXPECT_TRUE(bCalled);
			return WriteObject;
		}

		// Returns -1 when the achievement is not in the cache, a value no real progress can have,
		// so a missing entry differs from one at 0.
		double CachedProgress(const TCHAR* Id)
		{
			FOnlineAchievement Achievement;
			return Achievements().GetCachedAchievement(*Player(), Id, Achievement) == EOnlineCachedResult::Success ? Achievement.Progress : -1.0;
		}

		FTestWorld World;
	};
}
using namespace OnlineSubsystemNullTests;

TEST_F(OnlineSubsystemNullTest, ConfiguredServiceAndItsNames)
{
	IOnlineSubsystem* Subsystem = IOnlineSubsystem::Get();
	ASSERT_EQ(Subsystem, &Service());
	// Names are matched without regard to case, so "null" finds the service that calls itself
	// "NULL".
	EXPECT_EQ(IOnlineSubsystem::Get(FName(TEXT("null"))), Subsystem);
	// Asking for a service that is not there gives null; it does not fall back to the configured
	// one.
	EXPECT_EQ(IOnlineSubsystem::Get(FName(TEXT("STEAM"))), nullptr);
	EXPECT_STREQ(*Subsystem->GetSubsystemName().ToString(), "NULL");
	EXPECT_STREQ(*Subsystem->GetOnlineServiceName(), "NULL");
	EXPECT_FALSE(Subsystem->GetLocalPlatformName().IsEmpty());
	EXPECT_TRUE(Subsystem->GetIdentityInterface().IsValid());
	EXPECT_TRUE(Subsystem->GetExternalUIInterface().IsValid());
	EXPECT_TRUE(Subsystem->GetAchievementsInterface().IsValid());

	// A configured service this build does not have means no online service at all.
	FString Configured;
	// The config is shared by the whole process, so the old value is kept and put back below;
	// other tests would otherwise find no service.
	ASSERT_TRUE(GConfig->GetString(TEXT("OnlineSubsystem"), TEXT("DefaultPlatformService"), Configured, GEngineIni));
	GConfig->SetString(TEXT("OnlineSubsystem"), TEXT("DefaultPlatformService"), TEXT("EOS"), GEngineIni);
	// The default name is simply what the config says, even when no service answers to it.
	EXPECT_STREQ(*IOnlineSubsystem::GetDefaultServiceName().ToString(), "EOS");
	EXPECT_EQ(IOnlineSubsystem::Get(), nullptr);
	GConfig->SetString(TEXT("OnlineSubsystem"), TEXT("DefaultPlatformService"), *Configured, GEngineIni);
	// The setting is read again on a later Get, so restoring it brings back the same object.
	EXPECT_EQ(IOnlineSubsystem::Get(), Subsystem);

	// Tests may make it look like another platform.
	Service().SetNamesForTesting(FName(TEXT("STEAM")), TEXT("Steam"), TEXT("PSN"));
	// The pointer was fetched before the names changed, so the new names show on the existing
	// object.
	EXPECT_STREQ(*Subsystem->GetSubsystemName().ToString(), "STEAM");
	EXPECT_STREQ(*Subsystem->GetOnlineServiceName(), "Steam");
	EXPECT_STREQ(*Subsystem->GetLocalPlatformName(), "PSN");
}

TEST_F(OnlineSubsystemNullTest, EveryLocalPlayerHasAStableIdTestsCanReplace)
{
	IOnlineIdentity& Identity = *Service().GetIdentityInterface();
	TArray<FString> Seen;
	for (int32 User = 0; User < MAX_LOCAL_PLAYERS; ++User)
	{
		const FUniqueNetIdPtr Id = Identity.GetUniquePlayerId(User);
		ASSERT_TRUE(Id.IsValid());
		EXPECT_TRUE(Id->IsValid());
		// Compares the ids by value: asking twice must give equal ids, not necessarily the same
		// object.
		EXPECT_EQ(*Identity.GetUniquePlayerId(User), *Id);
		// Compares with case, so two ids that differ only in letter case count as different.
		EXPECT_FALSE(Seen.ContainsByPredicate([&Id](const FString& Other) { return Other.Equals(Id->ToString(), ESearchCase::CaseSensitive); }));
		Seen.Add(Id->ToString());
		EXPECT_EQ(Identity.GetLoginStatus(User), ELoginStatus::NotLoggedIn);
	}
	// Valid indices run from 0 to MAX_LOCAL_PLAYERS - 1; one step outside at either end gives a
	// null id.
	EXPECT_FALSE(Identity.GetUniquePlayerId(-1).IsValid());
	EXPECT_FALSE(Identity.GetUniquePlayerId(MAX_LOCAL_PLAYERS).IsValid());

	Service().SetUniquePlayerIdForTesting(0, TEXT("76561197960265728"));
	EXPECT_STREQ(*Identity.GetUniquePlayerId(0)->ToString(), "76561197960265728");
	// An empty replacement means the player has no id at all: the result is a null pointer, not an
	// id with empty text.
	Service().SetUniquePlayerIdForTesting(1, FString());
	EXPECT_FALSE(Identity.GetUniquePlayerId(1).IsValid());
	// The forced failure wins over the id set for player 0 above.
	Service().SetCallFailsForTesting(ENullOnlineCall::UniquePlayerId, true);
	EXPECT_FALSE(Identity.GetUniquePlayerId(0).IsValid());
}

TEST_F(OnlineSubsystemNullTest, LoginScreenLogsInInALaterFrame)
{
	IOnlineIdentity& Identity = *Service().GetIdentityInterface();
	IOnlineExternalUI& ExternalUI = *Service().GetExternalUIInterface();
	struct FChange
	{
		int32 User;
		ELoginStatus Old;
		ELoginStatus New;
		// The id reaches the listener as a reference, so its text is copied for the checks after
		// the frame.
		FString Id;
	};
	TArray<FChange> Changes;
	// The handle is needed to unbind at the end: the service outlives this test, and the lambda
	// refers to a local array.
	const FDelegateHandle Handle = Identity.OnLoginStatusChanged().AddLambda(
		[&Changes](int32 User, ELoginStatus Old, ELoginStatus New, const FUniqueNetId& Id) { Changes.Add({ User, Old, New, Id.ToString() }); });
	TArray<bool> Closed;
	FUniqueNetIdPtr ClosedId;
	const FOnLoginUIClosedDelegate OnClosed = FOnLoginUIClosedDelegate::CreateLambda(
		[&Closed, &ClosedId](FUniqueNetIdPtr Id, int32 Controller, bool bOk) { EXPECT_EQ(Controller, 0); Closed.Add(bOk); ClosedId = Id; });

	// A bad index is refused at once through the return value. These two calls must also never
	// reach OnClosed, which the count of 1 after the step confirms.
	EXPECT_FALSE(ExternalUI.ShowLoginUI(-1, false, false, OnClosed));
	EXPECT_FALSE(ExternalUI.ShowLoginUI(MAX_LOCAL_PLAYERS, false, false, OnClosed));
	ASSERT_TRUE(ExternalUI.ShowLoginUI(0, true, false, OnClosed));
	// True from ShowLoginUI only means the request was accepted; neither the callback nor the
	// login status may move before the next frame.
	EXPECT_TRUE(Closed.IsEmpty());
	EXPECT_EQ(Identity.GetLoginStatus(0), ELoginStatus::NotLoggedIn);
	World.Step();
	ASSERT_EQ(Closed.Num(), 1);
	EXPECT_TRUE(Closed[0]);
	ASSERT_TRUE(ClosedId.IsValid());
	EXPECT_EQ(*ClosedId, *Player());
	EXPECT_EQ(Identity.GetLoginStatus(0), ELoginStatus::LoggedIn);
	ASSERT_EQ(Changes.Num(), 1);
	EXPECT_EQ(Changes[0].User, 0);
	EXPECT_EQ(Changes[0].Old, ELoginStatus::NotLoggedIn);
	EXPECT_EQ(Changes[0].New, ELoginStatus::LoggedIn);
	EXPECT_STREQ(*Changes[0].Id, *Player()->ToString());

	// Already logged in: the screen closes again, with no second change.
	ASSERT_TRUE(ExternalUI.ShowLoginUI(0, true, false, OnClosed));
	World.Step();
	// The second request still gets its answer, so a caller waiting for the screen to close is not
	// left hanging.
	EXPECT_EQ(Closed.Num(), 2);
	EXPECT_EQ(Changes.Num(), 1);
	Identity.OnLoginStatusChanged().Remove(Handle);
}

TEST_F(OnlineSubsystemNullTest, FailedLoginLeavesThePlayerLoggedOut)
{
	Service().SetCallFailsForTesting(ENullOnlineCall::ShowLoginUI, true);
	TOptional<bool> Result;
	// A forced failure does not change the return value: the request is accepted, and the failure
	// arrives later as a null id with false.
	ASSERT_TRUE(Service().GetExternalUIInterface()->ShowLoginUI(0, false, false, FOnLoginUIClosedDelegate::CreateLambda(
		[&Result](FUniqueNetIdPtr Id, int32, bool bOk) { EXPECT_FALSE(Id.IsValid()); Result = bOk; })));
	World.Step();
	// Separates a callback that reported false from one that never ran.
	ASSERT_TRUE(Result.IsSet());
	EXPECT_FALSE(Result.GetValue());
	EXPECT_EQ(Service().GetIdentityInterface()->GetLoginStatus(0), ELoginStatus::NotLoggedIn);
}

TEST_F(OnlineSubsystemNullTest, AchievementFlowUnlocksOnce)
{
	TArray<FString> Unlocked;
	const FDelegateHandle Handle = Achievements().OnAchievementUnlocked().AddLambda(
		[&Unlocked](const FUniqueNetId& Id, const FString& Achievement) { EXPECT_EQ(Id, *Player()); Unlocked.Add(Achievement); });

	TArray<FOnlineAchievement> Cached;
	// The cache is empty until a query has been answered, so reading it earlier gives NotFound and
	// not an empty success.
	EXPECT_EQ(Achievements().GetCachedAchievements(*Player(), Cached), EOnlineCachedResult::NotFound);
	ASSERT_TRUE(Query());
	ASSERT_EQ(Achievements().GetCachedAchievements(*Player(), Cached), EOnlineCachedResult::Success);
	// The achievements the config lists, in its order, none begun.
	ASSERT_EQ(Cached.Num(), 2);
	EXPECT_STREQ(*Cached[0].Id, "Quelvar");
	EXPECT_STREQ(*Cached[1].Id, "Ostrelle");
	EXPECT_EQ(Cached[0].Progress, 0.0);
	EXPECT_EQ(Cached[1].Progress, 0.0);

	bool bOk = false;
	EXPECT_EQ(Write(TEXT("Ostrelle"), 40.f, &bOk)->WriteState, EOnlineAsyncTaskState::Done);
	EXPECT_TRUE(bOk);
	EXPECT_EQ(CachedProgress(TEXT("Ostrelle")), 40.0);
	// Partial progress is stored but announces nothing; only reaching 100 does.
	EXPECT_TRUE(Unlocked.IsEmpty());

	// Ids ignore case: the write says "ostrelle" and the read "OSTRELLE", yet both reach the same
	// entry.
	EXPECT_EQ(Write(TEXT("ostrelle"), 100.f)->WriteState, EOnlineAsyncTaskState::Done);
	EXPECT_EQ(CachedProgress(TEXT("OSTRELLE")), 100.0);
	ASSERT_EQ(Unlocked.Num(), 1);
	// The event carries the spelling from the config, not the one used in the write.
	EXPECT_STREQ(*Unlocked[0], "Ostrelle");

	// Unlocked stays unlocked: neither a repeat nor a lower value changes it or unlocks again.
	Write(TEXT("Ostrelle"), 100.f);
	Write(TEXT("Ostrelle"), 40.f);
	// The later write of 40 did not lower the stored 100.
	EXPECT_EQ(CachedProgress(TEXT("Ostrelle")), 100.0);
	EXPECT_EQ(Unlocked.Num(), 1);
	EXPECT_EQ(CachedProgress(TEXT("Quelvar")), 0.0);
	EXPECT_EQ(CachedProgress(TEXT("NotListed")), -1.0);

	// An id the config does not list is ignored; the write itself succeeds.
	Write(TEXT("NotListed"), 100.f, &bOk);
	EXPECT_TRUE(bOk);
	EXPECT_EQ(Unlocked.Num(), 1);
	Achievements().OnAchievementUnlocked().Remove(Handle);
}

TEST_F(OnlineSubsystemNullTest, AnswersWaitForALaterFrameAndWhileHeld)
{
	int32 Answers = 0;
	// The same delegate is passed to two queries, and each must give its own answer: they are not
	// merged into one.
	const auto Count = FOnQueryAchievementsCompleteDelegate::CreateLambda([&Answers](const FUniqueNetId&, bool) { ++Answers; });
	Service().SetHoldCallbacksForTesting(true);
	Achievements().QueryAchievements(*Player(), Count);
	Achievements().QueryAchievements(*Player(), Count);
	World.Step(3);
	EXPECT_EQ(Answers, 0);
	EXPECT_EQ(Service().GetNumPendingCallbacks(), 2);
	Service().SetHoldCallbacksForTesting(false);
	// Releasing the hold delivers nothing by itself; the waiting answers go out in the next frame.
	EXPECT_EQ(Answers, 0);
	World.Step();
	EXPECT_EQ(Answers, 2);
	EXPECT_EQ(Service().GetNumPendingCallbacks(), 0);

	// A call made from inside an answer is answered in a frame of its own.
	FOnlineAchievementsWriteRef WriteObject = MakeShared<FOnlineAchievementsWrite>();
	WriteObject->SetFloatStat(FName(TEXT("Quelvar")), 100.f);
	// The write starts while the query's answer is being delivered. The first Step must leave it
	// in progress and the second must finish it, so answers that start new calls cannot loop
	// within one frame.
	Achievements().QueryAchievements(*Player(), FOnQueryAchievementsCompleteDelegate::CreateLambda(
		[&WriteObject](const FUniqueNetId& Id, bool) { Achievements().WriteAchievements(Id, WriteObject); }));
	World.Step();
	EXPECT_EQ(WriteObject->WriteState, EOnlineAsyncTaskState::InProgress);
	World.Step();
	EXPECT_EQ(WriteObject->WriteState, EOnlineAsyncTaskState::Done);
	EXPECT_EQ(CachedProgress(TEXT("Quelvar")), 100.0);
}

TEST_F(OnlineSubsystemNullTest, FailedCallsReportFailureAndChangeNothing)
{
	// Fills the cache first, so the 0 checked after the failed write is a real stored value and
	// not a missing entry.
	ASSERT_TRUE(Query());
	Service().SetCallFailsForTesting(ENullOnlineCall::WriteAchievements, true);
	// Starts as true so that the false below can only have come from the callback.
	bool bOk = true;
	EXPECT_EQ(Write(TEXT("Quelvar"), 100.f, &bOk)->WriteState, EOnlineAsyncTaskState::Failed);
	EXPECT_FALSE(bOk);
	EXPECT_EQ(CachedProgress(TEXT("Quelvar")), 0.0);

	Service().SetCallFailsForTesting(ENullOnlineCall::QueryAchievements, true);
	EXPECT_FALSE(Query());

	// A player this machine does not have is refused as well.
	Service().SetCallFailsForTesting(ENullOnlineCall::WriteAchievements, false);
	FOnlineAchievementsWriteRef WriteObject = MakeShared<FOnlineAchievementsWrite>();
	WriteObject->SetFloatStat(FName(TEXT("Quelvar")), 100.f);
	TOptional<bool> Result;
	// With the forced failure switched off, the unknown player id is the only reason left to fail.
	// The answer still names the id that was passed in.
	Achievements().WriteAchievements(FUniqueNetId(TEXT("someone-else")), WriteObject, FOnAchievementsWrittenDelegate::CreateLambda(
		[&Result](const FUniqueNetId& Id, bool bWritten) { EXPECT_STREQ(*Id.ToString(), "someone-else"); Result = bWritten; }));
	World.Step();
	ASSERT_TRUE(Result.IsSet());
	EXPECT_FALSE(Result.GetValue());
	EXPECT_EQ(WriteObject->WriteState, EOnlineAsyncTaskState::Failed);
}

TEST_F(OnlineSubsystemNullTest, ConnectionChangesAreAnnouncedWithTheEngineValues)
{
	// Pins the numeric values, so reordering the enum or adding an entry in front breaks this
	// test.
	EXPECT_EQ(int32(EOnlineServerConnectionStatus::Normal), 0);
	EXPECT_EQ(int32(EOnlineServerConnectionStatus::Connected), 2);
	struct FChange
	{
		FString Service;
		EOnlineServerConnectionStatus Last;
		EOnlineServerConnectionStatus New;
	};
	TArray<FChange> Changes;
	const FDelegateHandle Handle = Service().OnConnectionStatusChanged().AddLambda(
		[&Changes](const FString& Name, EOnlineServerConnectionStatus Last, EOnlineServerConnectionStatus New) { Changes.Add({ Name, Last, New }); });
	EXPECT_EQ(Service().GetConnectionStatus(), EOnlineServerConnectionStatus::Connected);
	Service().SetConnectionStatusForTesting(EOnlineServerConnectionStatus::ConnectionDropped);
	Service().SetConnectionStatusForTesting(EOnlineServerConnectionStatus::Normal);
	// No change, no event.
	Service().SetConnectionStatusForTesting(EOnlineServerConnectionStatus::Normal);
	// Status changes are queued for the next frame like other answers, so the listener has heard
	// nothing yet.
	EXPECT_TRUE(Changes.IsEmpty());
	World.Step();
	// Three calls but two changes. Each event keeps its own pair of states, Connected to
	// ConnectionDropped and then ConnectionDropped to Normal, although both are delivered in the
	// same frame.
	ASSERT_EQ(Changes.Num(), 2);
	EXPECT_STREQ(*Changes[0].Service, "NULL");
	EXPECT_EQ(Changes[0].Last, EOnlineServerConnectionStatus::Connected);
	EXPECT_EQ(Changes[0].New, EOnlineServerConnectionStatus::ConnectionDropped);
	EXPECT_EQ(Changes[1].Last, EOnlineServerConnectionStatus::ConnectionDropped);
	EXPECT_EQ(Changes[1].New, EOnlineServerConnectionStatus::Normal);
	EXPECT_EQ(Service().GetConnectionStatus(), EOnlineServerConnectionStatus::Normal);
	Service().OnConnectionStatusChanged().Remove(Handle);
}

TEST_F(OnlineSubsystemNullTest, AnswersSkipListenersThatAreGone)
{
	AActor* Listener = World.Spawn<AActor>();
	ASSERT_NE(Listener, nullptr);
	int32 Calls = 0;
	// The weak lambda is tied to the actor, and is skipped once the actor is gone even though the
	// answer is still queued.
	Achievements().QueryAchievements(*Player(), FOnQueryAchievementsCompleteDelegate::CreateWeakLambda(
		Listener, [&Calls](const FUniqueNetId&, bool) { ++Calls; }));
	FOnlineAchievementsWriteRef WriteObject = MakeShared<FOnlineAchievementsWrite>();
	Achievements().WriteAchievements(*Player(), WriteObject, FOnAchievementsWrittenDelegate::CreateWeakLambda(
		Listener, [&Calls](const FUniqueNetId&, bool) { ++Calls; }));
	// Destroyed after both calls are queued but before the frame that answers them, which is the
	// order this test is about.
	Listener->Destroy();
	World.Step();
	EXPECT_EQ(Calls, 0);
	// The work itself is still done.
	EXPECT_EQ(WriteObject->WriteState, EOnlineAsyncTaskState::Done);
	// Skipped answers must leave the queue too, not wait there for a listener that will never
	// return.
	EXPECT_EQ(Service().GetNumPendingCallbacks(), 0);
}
