/*
 * Spreads panic through a crowd group. A new group state makes each crowd member panic at once or,
 * when desynchronised, in two timed steps: a pre-panic animation state, then the panic itself.
 * Both steps share one timer handle per member in MemberPanicTimers, which EndPlay clears. The
 * delay ranges come from the panic preset, copied at BeginPlay and again on registration with the
 * crowd manager.
 */
#include "Enemies/CrowdGroupLeader.h"

#include "AI/PawnFunctionLibrary.h"
#include "Engine/World.h"
#include "Enemies/AICrowdManager.h"
#include "Enemies/CrowdAICharacter.h"
#include "Enemies/CrowdPanicPreset.h"
#include "GameFramework/Controller.h"
#include "TimerManager.h"

namespace CrowdGroupLeaderPrivate
{
// The engine's uniform draw: Min + (Max - Min) x (rand() & 32767) / 32767.
float Draw(float Min, float Max)
{
	// Both ends can be drawn: for 1 to 3, a masked value of 0 gives 1 and 32767 gives 3.
	return Min + (Max - Min) * float(FMath::Rand() & 32767) / 32767.f;
}
}

void ACrowdGroupLeader::BeginPlay()
{
	Super::BeginPlay();
	ApplyPanicPreset();
}

void ACrowdGroupLeader::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	ClearMemberPanicTimers();
	Super::EndPlay(EndPlayReason);
}

void ACrowdGroupLeader::RegisterMember(APawn* Pawn)
{
	Super::RegisterMember(Pawn);
}

void ACrowdGroupLeader::UnregisterMember(APawn* Pawn)
{
	Super::UnregisterMember(Pawn);
}

void ACrowdGroupLeader::ApplyPanicPreset()
{
	// Without a preset the leader keeps its own values.
	if (!PanicPreset)
	{
		return;
	}
	bDesynchroniseGroupLeaderPanicStart = PanicPreset->bDesynchroniseGroupLeaderPanicStart;
	MinRandTimeToAgentPrePanicStart = PanicPreset->MinRandTimeToAgentPrePanicStart;
	MaxRandTimeToAgentPrePanicStart = PanicPreset->MaxRandTimeToAgentPrePanicStart;
	MinRandTimeToAgentPanicStart = PanicPreset->MinRandTimeToAgentPanicStart;
	MaxRandTimeToAgentPanicStart = PanicPreset->MaxRandTimeToAgentPanicStart;
}

bool ACrowdGroupLeader::RegisterWithCrowdManager()
{
	// Repeated calls are harmless once registered; false means there is no manager yet and the
	// caller may try again.
	if (CrowdManager.IsValid())
	{
		return true;
	}
	UAICrowdManager* Manager = UPawnFunctionLibrary::GetCrowdManager(GetWorld());
	if (!Manager)
	{
		return false;
	}
	CrowdManager = Manager;
	Manager->RegisterGroupLeader(this);
	return true;
}

void ACrowdGroupLeader::SetCrowdGroupState(ECrowdAIStates State)
{
	if (State == CrowdGroupState)
	{
		return;
	}
	CrowdGroupState = State;
	UWorld* World = GetWorld();
	for (const TWeakObjectPtr<APawn>& Weak : GetMembers())
	{
		ACrowdAICharacter* Member = Cast<ACrowdAICharacter>(Weak.Get());
		if (!Member)
		{
			continue;
		}
		// Without a world there are no timers, so panic starts immediately.
		if (!bDesynchroniseGroupLeaderPanicStart || !World)
		{
			Member->StartPanic();
			continue;
		}
		// Held weakly by the leader: a member or leader gone before the timer fires is not touched.
		FTimerHandle& Handle = MemberPanicTimers.FindOrAdd(Member);
		const TWeakObjectPtr<ACrowdAICharacter> WeakMember(Member);
		// Setting the timer on a member's existing handle replaces the pending one. The drawn
		// delay must be above zero, since SetTimer otherwise only clears the handle.
		World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(this, [this, WeakMember]() { OnMemberPrePanic(WeakMember); }),
			CrowdGroupLeaderPrivate::Draw(MinRandTimeToAgentPrePanicStart, MaxRandTimeToAgentPrePanicStart), false);
	}
}

void ACrowdGroupLeader::OnMemberPrePanic(TWeakObjectPtr<ACrowdAICharacter> Member)
{
	ACrowdAICharacter* Character = Member.Get();
	if (!Character)
	{
		return;
	}
	Character->SetAgentState(ECrowdAnimSharingStates::PrePanic);
	FTimerHandle* Handle = MemberPanicTimers.Find(Member);
	UWorld* World = GetWorld();
	if (!Handle || !World)
	{
		return;
	}
	// Reuses the handle of the first step. Draws of 0.5 and 2 seconds put the panic 2.5 seconds
	// after the state change.
	World->GetTimerManager().SetTimer(*Handle, FTimerDelegate::CreateWeakLambda(this, [Member]()
	{
		if (ACrowdAICharacter* Each = Member.Get())
		{
			Each->StartPanic();
		}
	}), CrowdGroupLeaderPrivate::Draw(MinRandTimeToAgentPanicStart, MaxRandTimeToAgentPanicStart), false);
}

void ACrowdGroupLeader::ClearMemberPanicTimers()
{
	if (UWorld* World = GetWorld())
	{
		for (TPair<TWeakObjectPtr<ACrowdAICharacter>, FTimerHandle>& Pair : MemberPanicTimers)
		{
			// Clearing invalidates the handles but leaves the map entries in place.
			World->GetTimerManager().ClearTimer(Pair.Value);
		}
	}
}

void ACrowdGroupLeader::StopMemberMovement(APawn* Pawn)
{
	// A null pawn or one without a controller is ignored.
	if (AController* Controller = Pawn ? Pawn->GetController() : nullptr)
	{
		Controller->StopMovement();
	}
}
