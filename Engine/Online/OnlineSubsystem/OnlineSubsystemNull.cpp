/*
 * Implements the online interfaces in memory and answers their asynchronous calls through one
 * queue. ShowLoginUI, QueryAchievements and WriteAchievements decide at call time whether they
 * will fail, then hand QueueCompletion a lambda that changes state and calls the delegate. World
 * tick start advances FrameStarts, and the post-actor tick runs DeliverReady, which executes the
 * lambdas old enough to go. The achievement calls recognise players through FindLocalUser, which
 * asks the identity object, so changing an id also changes who may query or write. The lambdas
 * capture raw this pointers, which relies on the service and its interface objects never being
 * destroyed.
 */
#include "OnlineSubsystem/OnlineSubsystemNull.h"

#include "Engine/World.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Guid.h"
#include "OnlineLogCategories.h"

namespace OnlineSubsystemNullPrivate
{
	const FName NullName(TEXT("NULL"));

	// Holds an id and a login status per local player slot. The two are independent: a player has
	// an id while still NotLoggedIn, and SetId leaves the status alone.
	class FOnlineIdentityNull : public IOnlineIdentity
	{
	public:
		explicit FOnlineIdentityNull(FOnlineSubsystemNull& InOwner) : Owner(InOwner) { Reset(); }

		FUniqueNetIdPtr GetUniquePlayerId(int32 LocalUserNum) const override
		{
			// The range check must come first because it guards the index into Ids. An id with
			// empty text is reported as null, so callers have one way to see that a player has
			// none.
			if (LocalUserNum < 0 || LocalUserNum >= MAX_LOCAL_PLAYERS || Owner.ShouldFail(ENullOnlineCall::UniquePlayerId)
				|| !Ids[LocalUserNum]->IsValid())
			{
				return FUniqueNetIdPtr();
			}
			return Ids[LocalUserNum];
		}

		ELoginStatus GetLoginStatus(int32 LocalUserNum) const override
		{
			return (LocalUserNum >= 0 && LocalUserNum < MAX_LOCAL_PLAYERS) ? Statuses[LocalUserNum] : ELoginStatus::NotLoggedIn;
		}

		// Replaces the shared object instead of editing it, so pointers handed out earlier keep
		// the old text. The index is not checked here; callers pass one in 0 to MAX_LOCAL_PLAYERS
		// - 1.
		void SetId(int32 LocalUserNum, const FString& Id) { Ids[LocalUserNum] = MakeShared<const FUniqueNetId>(Id); }
		const FUniqueNetIdRef& GetId(int32 LocalUserNum) const { return Ids[LocalUserNum]; }

		void SetLoginStatus(int32 LocalUserNum, ELoginStatus NewStatus)
		{
			const ELoginStatus OldStatus = Statuses[LocalUserNum];
			if (OldStatus != NewStatus)
			{
				// The new status is stored before the broadcast, so a listener that calls
				// GetLoginStatus already sees it. Setting the same status again raises nothing.
				Statuses[LocalUserNum] = NewStatus;
				// This extra reference keeps the id alive through the broadcast even if a listener
				// replaces it with SetId.
				const FUniqueNetIdRef Id = Ids[LocalUserNum];
				LoginStatusChanged.Broadcast(LocalUserNum, OldStatus, NewStatus, *Id);
			}
		}

		// Gives each slot a fresh random id and logs it out without broadcasting, so listeners
		// hear nothing of a reset.
		void Reset()
		{
			for (int32 User = 0; User < MAX_LOCAL_PLAYERS; ++User)
			{
				SetId(User, FGuid::NewGuid().ToString());
				Statuses[User] = ELoginStatus::NotLoggedIn;
			}
		}

	private:
		FOnlineSubsystemNull& Owner;
		// A TSharedRef cannot be null, so the slots start with empty ids until the constructor's
		// Reset fills them.
		FUniqueNetIdRef Ids[MAX_LOCAL_PLAYERS] = {
			MakeShared<const FUniqueNetId>(), MakeShared<const FUniqueNetId>(),
			MakeShared<const FUniqueNetId>(), MakeShared<const FUniqueNetId>() };
		ELoginStatus Statuses[MAX_LOCAL_PLAYERS] = {};
	};

	class FOnlineExternalUINull : public IOnlineExternalUI
	{
	public:
		FOnlineExternalUINull(FOnlineSubsystemNull& InOwner, FOnlineIdentityNull& InIdentity)
			: Owner(InOwner), Identity(InIdentity) {}

		bool ShowLoginUI(int32 ControllerIndex, bool /*bShowOnlineOnly*/, bool /*bShowSkipButton*/,
			const FOnLoginUIClosedDelegate& Delegate) override
		{
			if (ControllerIndex < 0 || ControllerIndex >= MAX_LOCAL_PLAYERS)
			{
				return false;
			}
			// The failure switch is read now, not at delivery, so a test can set it, make the call
			// and clear it again before the answer arrives.
			const bool bFail = Owner.ShouldFail(ENullOnlineCall::ShowLoginUI);
			Owner.QueueCompletion([this, ControllerIndex, bFail, Delegate]()
			{
				FUniqueNetIdPtr Id;
				if (!bFail)
				{
					// The login comes before the delegate, so status listeners run first and the
					// delegate's receiver finds the player already logged in.
					Identity.SetLoginStatus(ControllerIndex, ELoginStatus::LoggedIn);
					Id = Identity.GetUniquePlayerId(ControllerIndex);
				}
				// Success also needs an id: if the player has none at delivery, the delegate gets
				// a null id and false.
				Delegate.ExecuteIfBound(Id, ControllerIndex, !bFail && Id.IsValid());
			});
			return true;
		}

	private:
		FOnlineSubsystemNull& Owner;
		FOnlineIdentityNull& Identity;
	};

	// Keeps progress per player id, not per slot, so a player's progress is found again when the
	// id moves to another slot.
	class FOnlineAchievementsNull : public IOnlineAchievements
	{
	public:
		explicit FOnlineAchievementsNull(FOnlineSubsystemNull& InOwner) : Owner(InOwner) { Reset(); }

		void QueryAchievements(const FUniqueNetId& PlayerId, const FOnQueryAchievementsCompleteDelegate& Delegate) override
		{
			const bool bFail = Owner.ShouldFail(ENullOnlineCall::QueryAchievements) || Owner.FindLocalUser(PlayerId) == INDEX_NONE;
			// The caller's reference may not outlive this call, so the lambda owns a copy of the
			// id.
			const FUniqueNetIdRef Player = MakeShared<const FUniqueNetId>(PlayerId);
			Owner.QueueCompletion([this, Player, bFail, Delegate]()
			{
				if (!bFail)
				{
					// A query only marks the player's entry as readable. Progress written before
					// the query is already in that entry and becomes visible with it.
					FindOrAddPlayer(*Player).bQueried = true;
				}
				Delegate.ExecuteIfBound(*Player, !bFail);
			});
		}

		// Applies the statistics at delivery, not at the call. The lambda shares the write object,
		// so values changed on it in between are the ones that count.
		void WriteAchievements(const FUniqueNetId& PlayerId, FOnlineAchievementsWriteRef& WriteObject,
			const FOnAchievementsWrittenDelegate& Delegate) override
		{
			const bool bFail = Owner.ShouldFail(ENullOnlineCall::WriteAchievements) || Owner.FindLocalUser(PlayerId) == INDEX_NONE;
			const FUniqueNetIdRef Player = MakeShared<const FUniqueNetId>(PlayerId);
			WriteObject->WriteState = EOnlineAsyncTaskState::InProgress;
			FOnlineAchievementsWriteRef Write = WriteObject;
			Owner.QueueCompletion([this, Player, Write, bFail, Delegate]()
			{
				TArray<FString> Unlocked;
				if (!bFail)
				{
					// State points into Players and holds only while that array is unchanged, so
					// listeners are not called until the loop is done with it.
					FPlayerAchievements& State = FindOrAddPlayer(*Player);
					for (const TPair<FName, float>& Stat : Write->Properties)
					{
						FOnlineAchievement* Achievement = FindAchievement(State, Stat.Key.ToString());
						if (Achievement == nullptr)
						{
							UE_LOG(LogOnline, Verbose, TEXT("NULL service: no achievement '%s' to write"), *Stat.Key.ToString());
							continue;
						}
						// Progress never goes back, and an unlocked achievement stays unlocked.
						const double Written = FMath::Clamp(double(Stat.Value), 0.0, 100.0);
						// Compare before and after to catch the crossing. With 60 stored, a write
						// of 40 leaves 60; a write of 150 is clamped to 100 and unlocks; a further
						// write of 100 finds bWasUnlocked true and adds nothing.
						const bool bWasUnlocked = Achievement->Progress >= 100.0;
						Achievement->Progress = FMath::Max(Achievement->Progress, Written);
						if (!bWasUnlocked && Achievement->Progress >= 100.0)
						{
							Unlocked.Add(Achievement->Id);
						}
					}
				}
				// WriteState is final before any listener runs, so unlock listeners and the
				// delegate see Done or Failed, not InProgress.
				Write->WriteState = bFail ? EOnlineAsyncTaskState::Failed : EOnlineAsyncTaskState::Done;
				for (const FString& Id : Unlocked)
				{
					AchievementUnlocked.Broadcast(*Player, Id);
				}
				Delegate.ExecuteIfBound(*Player, !bFail);
			});
		}

		EOnlineCachedResult GetCachedAchievements(const FUniqueNetId& PlayerId, TArray<FOnlineAchievement>& OutAchievements) override
		{
			const FPlayerAchievements* State = FindPlayer(PlayerId);
			// A write alone can create the entry, so finding one is not enough; bQueried tells
			// whether the player was ever queried.
			if (State == nullptr || !State->bQueried)
			{
				return EOnlineCachedResult::NotFound;
			}
			OutAchievements = State->Achievements;
			return EOnlineCachedResult::Success;
		}

		EOnlineCachedResult GetCachedAchievement(const FUniqueNetId& PlayerId, const FString& AchievementId, FOnlineAchievement& OutAchievement) override
		{
			FPlayerAchievements* State = FindPlayer(PlayerId);
			if (State == nullptr || !State->bQueried)
			{
				return EOnlineCachedResult::NotFound;
			}
			const FOnlineAchievement* Achievement = FindAchievement(*State, AchievementId);
			if (Achievement == nullptr)
			{
				return EOnlineCachedResult::NotFound;
			}
			OutAchievement = *Achievement;
			return EOnlineCachedResult::Success;
		}

		// Forgets all players and reads the achievement ids again. Without a config the list stays
		// empty, and later writes match nothing.
		void Reset()
		{
			Players.Empty();
			ConfiguredIds.Empty();
			if (GConfig != nullptr)
			{
				GConfig->GetArray(TEXT("OnlineSubsystemNull"), TEXT("Achievements"), ConfiguredIds, GEngineIni);
			}
		}

	private:
		// One player's progress. Achievements is filled from ConfiguredIds when the entry is
		// created and is not extended afterwards.
		struct FPlayerAchievements
		{
			FString PlayerId;
			bool bQueried = false;
			TArray<FOnlineAchievement> Achievements;
		};

		// Matches ids case-sensitively, as FUniqueNetId's own comparison does. The pointer is
		// valid only until Players next grows or is emptied.
		FPlayerAchievements* FindPlayer(const FUniqueNetId& PlayerId)
		{
			for (FPlayerAchievements& State : Players)
			{
				if (State.PlayerId.Equals(PlayerId.ToString(), ESearchCase::CaseSensitive))
				{
					return &State;
				}
			}
			return nullptr;
		}

		FPlayerAchievements& FindOrAddPlayer(const FUniqueNetId& PlayerId)
		{
			if (FPlayerAchievements* Found = FindPlayer(PlayerId))
			{
				return *Found;
			}
			FPlayerAchievements& State = Players.AddDefaulted_GetRef();
			State.PlayerId = PlayerId.ToString();
			for (const FString& Id : ConfiguredIds)
			{
				State.Achievements.Add(FOnlineAchievement{ Id, 0.0 });
			}
			return State;
		}

		// Ignores case because written names arrive as FName, whose text may differ in case from
		// the configured id. If ids repeat, the first one takes the progress.
		static FOnlineAchievement* FindAchievement(FPlayerAchievements& State, const FString& Id)
		{
			for (FOnlineAchievement& Achievement : State.Achievements)
			{
				if (Achievement.Id.Equals(Id, ESearchCase::IgnoreCase))
				{
					return &Achievement;
				}
			}
			return nullptr;
		}

		FOnlineSubsystemNull& Owner;
		TArray<FString> ConfiguredIds;
		TArray<FPlayerAchievements> Players;
	};
}

const TCHAR* LexToString(ELoginStatus Status)
{
	switch (Status)
	{
	case ELoginStatus::NotLoggedIn: return TEXT("NotLoggedIn");
	case ELoginStatus::UsingLocalProfile: return TEXT("UsingLocalProfile");
	case ELoginStatus::LoggedIn: return TEXT("LoggedIn");
	}
	// Reached only by a value outside the enumerators, such as one cast from a number.
	return TEXT("Unknown");
}

const TCHAR* LexToString(EOnlineServerConnectionStatus Status)
{
	switch (Status)
	{
	case EOnlineServerConnectionStatus::Normal: return TEXT("Normal");
	case EOnlineServerConnectionStatus::NotConnected: return TEXT("NotConnected");
	case EOnlineServerConnectionStatus::Connected: return TEXT("Connected");
	case EOnlineServerConnectionStatus::ConnectionDropped: return TEXT("ConnectionDropped");
	case EOnlineServerConnectionStatus::NoNetworkConnection: return TEXT("NoNetworkConnection");
	case EOnlineServerConnectionStatus::ServiceUnavailable: return TEXT("ServiceUnavailable");
	case EOnlineServerConnectionStatus::UpdateRequired: return TEXT("UpdateRequired");
	case EOnlineServerConnectionStatus::ServersTooBusy: return TEXT("ServersTooBusy");
	case EOnlineServerConnectionStatus::DuplicateLoginDetected: return TEXT("DuplicateLoginDetected");
	case EOnlineServerConnectionStatus::InvalidUser: return TEXT("InvalidUser");
	case EOnlineServerConnectionStatus::NotAuthorized: return TEXT("NotAuthorized");
	case EOnlineServerConnectionStatus::InvalidSession: return TEXT("InvalidSession");
	}
	return TEXT("Unknown");
}

// A missing config, a missing key and a value of only spaces all give the NULL service. Other
// values are trimmed, so " null " becomes "null".
FName IOnlineSubsystem::GetDefaultServiceName()
{
	FString Name;
	if (GConfig == nullptr || !GConfig->GetString(TEXT("OnlineSubsystem"), TEXT("DefaultPlatformService"), Name, GEngineIni)
		|| Name.TrimStartAndEnd().IsEmpty())
	{
		return OnlineSubsystemNullPrivate::NullName;
	}
	return FName(*Name.TrimStartAndEnd());
}

IOnlineSubsystem* IOnlineSubsystem::Get(const FName& SubsystemName)
{
	const FName Name = SubsystemName.IsNone() ? GetDefaultServiceName() : SubsystemName;
	// FName compares without case, so "null" names the same service.
	if (Name == OnlineSubsystemNullPrivate::NullName)
	{
		return &FOnlineSubsystemNull::Get();
	}
	return nullptr;
}

FOnlineSubsystemNull& FOnlineSubsystemNull::Get()
{
	// Never destroyed: world delegates may still broadcast while statics shut down.
	static FOnlineSubsystemNull* Service = new FOnlineSubsystemNull();
	return *Service;
}

FOnlineSubsystemNull::FOnlineSubsystemNull()
{
	using namespace OnlineSubsystemNullPrivate;
	// The typed pointer is kept because the login screen needs the concrete class for
	// SetLoginStatus, which IOnlineIdentity lacks.
	TSharedPtr<FOnlineIdentityNull> NullIdentity = MakeShared<FOnlineIdentityNull>(*this);
	Identity = NullIdentity;
	ExternalUI = MakeShared<FOnlineExternalUINull>(*this, *NullIdentity);
	Achievements = MakeShared<FOnlineAchievementsNull>(*this);
	// Must follow the assignments above, since it dereferences Identity and Achievements. It also
	// gives the service its names.
	ResetForTesting();
	FWorldDelegates::OnWorldTickStart.AddLambda([this](UWorld*, ELevelTick, float) { ++FrameStarts; });
	FWorldDelegates::OnWorldPostActorTick.AddLambda([this](UWorld*, ELevelTick, float) { DeliverReady(); });
}

FName FOnlineSubsystemNull::GetSubsystemName() const { return SubsystemName; }
FString FOnlineSubsystemNull::GetOnlineServiceName() const { return OnlineServiceName; }
FString FOnlineSubsystemNull::GetLocalPlatformName() const { return LocalPlatformName; }
IOnlineIdentityPtr FOnlineSubsystemNull::GetIdentityInterface() const { return Identity; }
IOnlineExternalUIPtr FOnlineSubsystemNull::GetExternalUIInterface() const { return ExternalUI; }
IOnlineAchievementsPtr FOnlineSubsystemNull::GetAchievementsInterface() const { return Achievements; }
EOnlineServerConnectionStatus FOnlineSubsystemNull::GetConnectionStatus() const { return ConnectionStatus; }

// Stamps the answer with the current frame count. Queued at FrameStarts 7, it is not ready in that
// frame's delivery and goes out once the count has reached 8.
void FOnlineSubsystemNull::QueueCompletion(TUniqueFunction<void()> Completion)
{
	Pending.Add(FPendingCompletion{ FrameStarts, MoveTemp(Completion) });
}

void FOnlineSubsystemNull::DeliverReady()
{
	if (bHoldCallbacks)
	{
		return;
	}
	// Answers queued by the ones delivered now wait for a later frame of their own.
	TArray<FPendingCompletion> Ready;
	// Moves ready answers out in the order they were queued. Index stays put after a removal
	// because the next item has slid into its place.
	for (int32 Index = 0; Index < Pending.Num();)
	{
		if (Pending[Index].QueuedAtFrameStart < FrameStarts)
		{
			Ready.Add(MoveTemp(Pending[Index]));
			Pending.RemoveAt(Index);
		}
		else
		{
			++Index;
		}
	}
	// Runs from the local array, so a completion may queue more work without disturbing this loop.
	for (FPendingCompletion& Item : Ready)
	{
		Item.Completion();
	}
}

bool FOnlineSubsystemNull::ShouldFail(ENullOnlineCall Call) const
{
	return Call < ENullOnlineCall::Num && FailingCalls[int32(Call)];
}

// Goes through GetUniquePlayerId, so while UniquePlayerId is set to fail nobody is found and
// achievement calls fail too. If two slots share an id, the lower one wins.
int32 FOnlineSubsystemNull::FindLocalUser(const FUniqueNetId& PlayerId) const
{
	for (int32 User = 0; User < MAX_LOCAL_PLAYERS; ++User)
	{
		const FUniqueNetIdPtr Id = Identity->GetUniquePlayerId(User);
		if (Id.IsValid() && *Id == PlayerId)
		{
			return User;
		}
	}
	return INDEX_NONE;
}

void FOnlineSubsystemNull::SetNamesForTesting(FName InSubsystemName, const FString& InOnlineServiceName, const FString& InLocalPlatformName)
{
	SubsystemName = InSubsystemName;
	OnlineServiceName = InOnlineServiceName;
	LocalPlatformName = InLocalPlatformName;
}

void FOnlineSubsystemNull::SetUniquePlayerIdForTesting(int32 LocalUserNum, const FString& Id)
{
	if (LocalUserNum >= 0 && LocalUserNum < MAX_LOCAL_PLAYERS)
	{
		// The cast holds because the constructor only ever stores a FOnlineIdentityNull in
		// Identity.
		static_cast<OnlineSubsystemNullPrivate::FOnlineIdentityNull&>(*Identity).SetId(LocalUserNum, Id);
	}
}

void FOnlineSubsystemNull::SetCallFailsForTesting(ENullOnlineCall Call, bool bFail)
{
	if (Call < ENullOnlineCall::Num)
	{
		FailingCalls[int32(Call)] = bFail;
	}
}

void FOnlineSubsystemNull::SetHoldCallbacksForTesting(bool bHold)
{
	if (bHoldCallbacks && !bHold)
	{
		for (FPendingCompletion& Item : Pending)
		{
			// Restamping makes old answers wait for one more frame start. One queued at 5 and
			// released at 9 is delivered at 10, not in the current frame.
			Item.QueuedAtFrameStart = FrameStarts;
		}
	}
	bHoldCallbacks = bHold;
}

void FOnlineSubsystemNull::SetConnectionStatusForTesting(EOnlineServerConnectionStatus Status)
{
	QueueCompletion([this, Status]()
	{
		// Compared at delivery, so two queued changes to the same status give one broadcast.
		const EOnlineServerConnectionStatus Last = ConnectionStatus;
		if (Last != Status)
		{
			ConnectionStatus = Status;
			ConnectionStatusChanged.Broadcast(OnlineServiceName, Last, Status);
		}
	});
}

int32 FOnlineSubsystemNull::GetNumPendingCallbacks() const
{
	return Pending.Num();
}

// Status changes made here are not broadcast, and delegates bound by listeners stay bound.
// FrameStarts keeps counting.
void FOnlineSubsystemNull::ResetForTesting()
{
	using namespace OnlineSubsystemNullPrivate;
	Pending.Empty();
	bHoldCallbacks = false;
	for (bool& bFail : FailingCalls)
	{
		bFail = false;
	}
	SetNamesForTesting(NullName, TEXT("NULL"), TEXT("LNX"));
	ConnectionStatus = EOnlineServerConnectionStatus::Connected;
	static_cast<FOnlineIdentityNull&>(*Identity).Reset();
	static_cast<FOnlineAchievementsNull&>(*Achievements).Reset();
}
