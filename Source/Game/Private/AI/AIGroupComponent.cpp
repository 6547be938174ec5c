/*
 * Ties one pawn to the AAIGroupLeader of its group. TryToInitLeader settles the group tag, has
 * FindOrSpawnLeader search the world by name or spawn a leader, registers the pawn and binds to
 * its death, force-destroy and activation events. LeaveGroup takes back the member's targets,
 * unregisters it and unbinds all but the activation event, so a member can leave and rejoin
 * repeatedly. The forwarding methods look up the weak Leader at each call and give a neutral
 * result without one. Targets and alerts reach the leader at once, while RequestAnyTarget and the
 * sector requests wait in its event list.
 */
#include "AI/AIGroupComponent.h"

#include "AI/AIGroupLeader.h"
#include "AI/BaseAIController.h"
#include "AI/CircleManagerComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"

namespace AIGroupComponentPrivate
{
const TCHAR* const GroupTagPrefix = TEXT("GROUP_");
// Both delays are in seconds and are minimum waits: the leader turns one due event a tick into a
// request and delivers one request a tick, so answers in a busy group come later.
constexpr float AnyTargetRequestDelay = 1.f;
constexpr float FreeSectorRequestDelay = 0.5f;
}

UAIGroupComponent::UAIGroupComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Nothing here needs a tick: the work starts from calls and delegates, and the leader's own
	// Tick counts the request delays down.
	PrimaryComponentTick.bCanEverTick = false;
}

void UAIGroupComponent::BeginPlay()
{
	Super::BeginPlay();
	if (bShouldInitLeaderOnBeginPlay)
	{
		TryToInitLeader();
	}
}

void UAIGroupComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	LeaveGroup();
	Super::EndPlay(EndPlayReason);
}

APawn* UAIGroupComponent::GetPawnFromActor() const
{
	AActor* Owner = GetOwner();
	if (APawn* Pawn = Cast<APawn>(Owner))
	{
		return Pawn;
	}
	const AController* Controller = Cast<AController>(Owner);
	return Controller ? Controller->GetPawn() : nullptr;
}

AAIGroupLeader* UAIGroupComponent::FindOrSpawnLeader(APawn& Pawn)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	const FString GroupName = GroupTag.ToString();
	// Any leader in the world whose name matches is taken, including one placed in the level. Case
	// is ignored, so the tag GROUP_Wolves finds a leader named group_wolves.
	for (TActorIterator<AAIGroupLeader> It(World); It; ++It)
	{
		if (It->GroupName.Equals(GroupName, ESearchCase::IgnoreCase))
		{
			return *It;
		}
	}
	UClass* Class = nullptr;
	const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(&Pawn);
	// The first source that applies wins: this component, the pawn's UAIComponent, the game mode's
	// entry for this group name, then the game mode's default. The plain AAIGroupLeader serves
	// only where there is no AMyGameMode; a game mode that yields no class means no leader is
	// spawned.
	if (LeaderClass)
	{
		Class = LeaderClass;
	}
	else if (AI && AI->GroupLeaderClass)
	{
		Class = AI->GroupLeaderClass;
	}
	else if (const AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetAuthGameMode()))
	{
		const FAIGroupLeaderClass* Entry = GameMode->SpecificLeaderClass.FindByPredicate([&GroupName](const FAIGroupLeaderClass& Each)
		{
			return Each.Name.Equals(GroupName, ESearchCase::IgnoreCase);
		});
		Class = Entry ? Entry->LeaderClass.Get() : GameMode->DefaultLeaderClass.Get();
	}
	else
	{
		Class = AAIGroupLeader::StaticClass();
	}
	if (!Class)
	{
		return nullptr;
	}
	// Spawning is deferred so that LeaderSpawnedDelegate can hand out the leader before
	// FinishSpawning completes it. Listeners must not rely on GroupName, which is set after that.
	// The identity transform is only a start, as the leader moves to its members in Tick.
	AAIGroupLeader* NewLeader = World->SpawnActorDeferred<AAIGroupLeader>(Class, FTransform::Identity, nullptr, nullptr,
		ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
	if (!NewLeader)
	{
		return nullptr;
	}
	LeaderSpawnedDelegate.Broadcast(NewLeader);
	NewLeader->FinishSpawning(FTransform::Identity);
	// Named before the next member searches, so a group joining in one frame shares the leader.
	NewLeader->GroupName = GroupName;
	return NewLeader;
}

void UAIGroupComponent::TryToInitLeader()
{
	// The pointer is weak, so a leader that has been destroyed reads as none and the join starts
	// afresh.
	if (Leader.IsValid())
	{
		return;
	}
	APawn* Pawn = GetPawnFromActor();
	if (!Pawn)
	{
		return;
	}
	// The component's tag replaces one kept from an earlier join, even when it is None; in that
	// case the pawn's actor tags are searched next.
	if (const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(Pawn))
	{
		GroupTag = AI->AIParams.GroupTag;
	}
	if (GroupTag.IsNone())
	{
		for (const FName& Tag : Pawn->Tags)
		{
			// The first tag that contains the text wins, and the whole tag becomes the group name,
			// prefix included.
			if (Tag.ToString().Contains(AIGroupComponentPrivate::GroupTagPrefix, ESearchCase::IgnoreCase))
			{
				GroupTag = Tag;
				break;
			}
		}
	}
	if (GroupTag.IsNone())
	{
		bIsInGroup = false;
		return;
	}
	Leader = FindOrSpawnLeader(*Pawn);
	AAIGroupLeader* Joined = Leader.Get();
	if (!Joined)
	{
		return;
	}
	Joined->RegisterMember(Pawn);
	bIsInGroup = true;
	LeaderLeftOnDeath = nullptr;
	// These bindings sit on the pawn's components, and LeaveGroup has to undo them there. They are
	// added as unique because the activation binding outlives LeaveGroup and is added again when
	// the member rejoins.
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Pawn))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UAIGroupComponent::OnDeath);
	}
	if (UGameplayComponent* Gameplay = GetComponentByNameOrClass<UGameplayComponent>(Pawn))
	{
		Gameplay->OnForceDestroyed.AddUniqueDynamic(this, &UAIGroupComponent::OnDeath);
	}
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(Pawn))
	{
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UAIGroupComponent::OnOwnerActivated);
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UAIGroupComponent::OnOwnerDeactivated);
	}
}

void UAIGroupComponent::LeaveGroup()
{
	APawn* Pawn = GetPawnFromActor();
	if (!Pawn)
	{
		return;
	}
	if (AAIGroupLeader* Left = Leader.Get())
	{
		if (const ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController()))
		{
			if (const UAITargetsComponent* Targets = Controller->AITargetsComponent)
			{
				// Each target loses one report, not its place in the list: at a count of 3 it
				// drops to 2 and stays for the others, at 1 it drops to 0 and is removed.
				for (const FTargetInfo& Info : Targets->GetTargets())
				{
					Left->RemoveTarget(Info.Target.Get(), false, nullptr);
				}
			}
		}
		// This comes after the targets are withdrawn, because unregistering the last member
		// destroys the leader.
		Left->UnregisterMember(Pawn);
		// With the pointer cleared, a second call, such as EndPlay after a deactivation, cannot
		// lower the target counts twice; it only repeats the unbinding.
		Leader = nullptr;
		bIsInGroup = false;
	}
	// Unbinding runs even when no leader was held, so handlers do not linger on the pawn if the
	// leader went away first.
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Pawn))
	{
		Health->OnDeath.RemoveDynamic(this, &UAIGroupComponent::OnDeath);
	}
	if (UGameplayComponent* Gameplay = GetComponentByNameOrClass<UGameplayComponent>(Pawn))
	{
		Gameplay->OnForceDestroyed.RemoveDynamic(this, &UAIGroupComponent::OnDeath);
	}
	// The activation binding stays: a member switched on again rejoins.
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(Pawn))
	{
		Activation->OnDeactivatedOwner.RemoveDynamic(this, &UAIGroupComponent::OnOwnerDeactivated);
	}
}

void UAIGroupComponent::AddTargetToLeader(AActor* Target)
{
	if (AAIGroupLeader* Current = Leader.Get())
	{
		Current->AddTarget(Target);
	}
}

void UAIGroupComponent::RemoveTargetFromLeader(AActor* Target)
{
	if (AAIGroupLeader* Current = Leader.Get())
	{
		Current->RemoveTarget(Target, false, nullptr);
	}
}

void UAIGroupComponent::ClearTargetsInLeader()
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(GetOwner());
	const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr;
	if (!Targets)
	{
		return;
	}
	// The targets stay in the controller's own component; only this member's report of each is
	// taken back from the leader. An owner that is not an ABaseAIController has none to give back.
	for (const FTargetInfo& Info : Targets->GetTargets())
	{
		RemoveTargetFromLeader(Info.Target.Get());
	}
}

AActor* UAIGroupComponent::GetTargetFromLeader(APawn* Requester) const
{
	const AAIGroupLeader* Current = Leader.Get();
	return Current ? Current->GetTargetFromMembers(Requester) : nullptr;
}

void UAIGroupComponent::RequestAnyTarget()
{
	if (AAIGroupLeader* Current = Leader.Get())
	{
		Current->ReportMemberEvent(GetPawnFromActor(), EAIGroupMessageType::AnyTarget, AIGroupComponentPrivate::AnyTargetRequestDelay);
	}
}

void UAIGroupComponent::AlertGroup(APawn* Alerter, APawn* Instigator, bool bWithInstigator)
{
	if (AAIGroupLeader* Current = Leader.Get())
	{
		// Alerts skip the event list and reach the other members within this call.
		Current->AlertGroupMembers(Alerter, Instigator, bWithInstigator);
	}
}

void UAIGroupComponent::OnDeath(APawn* /*Pawn*/)
{
	// The leader has to be remembered before LeaveGroup clears it. If this pawn was the last
	// member, the leader is destroyed on leaving and the weak pointer then reads null.
	if (Leader.IsValid())
	{
		LeaderLeftOnDeath = Leader;
	}
	LeaveGroup();
}

void UAIGroupComponent::OnOwnerDeactivated(AActor* /*Actor*/)
{
	LeaveGroup();
}

void UAIGroupComponent::OnOwnerActivated(AActor* /*Actor*/)
{
	TryToInitLeader();
}

void UAIGroupComponent::RequestSectorFromLeader()
{
	if (AAIGroupLeader* Current = Leader.Get())
	{
		Current->ReportMemberEvent(GetPawnFromActor(), EAIGroupMessageType::FreeSector, AIGroupComponentPrivate::FreeSectorRequestDelay);
	}
}

void UAIGroupComponent::AlertGroupFromOwner(APawn* Instigator)
{
	if (AAIGroupLeader* Current = Leader.Get())
	{
		Current->AlertGroupMembers(GetPawnFromActor(), Instigator, true);
	}
}

FVector UAIGroupComponent::GetAverageGroupLocation() const
{
	const AAIGroupLeader* Current = Leader.Get();
	// The empty case has to return here, since the sum is divided by the member count below.
	if (!Current || Current->GetMembers().IsEmpty())
	{
		return FVector::ZeroVector;
	}
	FVector Sum = FVector::ZeroVector;
	for (const TWeakObjectPtr<APawn>& Member : Current->GetMembers())
	{
		const USceneComponent* Root = Member.IsValid() ? Member->GetRootComponent() : nullptr;
		Sum += Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	}
	return Sum / double(Current->GetMembers().Num());
}

AAIController* UAIGroupComponent::GetOwnerController() const
{
	if (AAIController* Controller = Cast<AAIController>(GetOwner()))
	{
		return Controller;
	}
	const APawn* Pawn = Cast<APawn>(GetOwner());
	return Pawn ? Cast<AAIController>(Pawn->GetController()) : nullptr;
}

FVector UAIGroupComponent::GetBestCircleLocation(const FCircleSector& Sector) const
{
	const AAIGroupLeader* Current = Leader.Get();
	if (!Current || !Current->CircleManagerComponent)
	{
		return FVector::ZeroVector;
	}
	// The middle is taken clockwise in growing yaw, and a sector whose end is not above its start
	// wraps past 360. From 30 to 90 gives 60; from 340 to 40 gives 340 + (40 + 360 - 340) / 2 =
	// 370, which is brought back to 10 below. Equal ends count as a whole turn.
	float Middle = Sector.MaxYaw > Sector.MinYaw ? (Sector.MinYaw + Sector.MaxYaw) * 0.5f : Sector.MinYaw + (Sector.MaxYaw + 360.f - Sector.MinYaw) * 0.5f;
	if (Middle > 360.f)
	{
		Middle -= 360.f;
	}
	return Current->CircleManagerComponent->GetCircleLocation(GetOwnerController(), Middle);
}

FCircleSector UAIGroupComponent::RequestCircleSector(bool bPreempt, bool bLock) const
{
	const AAIGroupLeader* Current = Leader.Get();
	if (!Current || !Current->CircleManagerComponent)
	{
		// Without a ring to share, the member is limited to no part of it: the sector spans every
		// yaw.
		return FCircleSector(0.f, 360.f);
	}
	return Current->CircleManagerComponent->FindAndLockSector(GetOwnerController(), bPreempt, bLock);
}

FVector UAIGroupComponent::GetLocationInCircleSector(float StepAngle, const FVector& From, const FVector& To) const
{
	const AAIGroupLeader* Current = Leader.Get();
	if (!Current || !Current->CircleManagerComponent)
	{
		// Zero is an offset here, so it stands for the target's own position and does not by
		// itself signal a failure.
		return FVector::ZeroVector;
	}
	return Current->CircleManagerComponent->GetLocationInCircleSector(GetOwnerController(), StepAngle, From, To);
}

void UAIGroupComponent::UnlockCircleSector(const FCircleSector& Sector) const
{
	const AAIGroupLeader* Current = Leader.Get();
	if (Current && Current->CircleManagerComponent)
	{
		// The const on this method covers the component only; the circle manager's slots are
		// shared by the group and do change.
		Current->CircleManagerComponent->UnlockCircleSector(GetOwnerController(), Sector);
	}
}

void UAIGroupComponent::LockCircleSector(const FCircleSector& Sector) const
{
	const AAIGroupLeader* Current = Leader.Get();
	if (IsValid(Current) && Current->CircleManagerComponent)
	{
		Current->CircleManagerComponent->LockCircleSector(Cast<ABaseAIController>(GetOwner()), Sector, true);
	}
}

void UAIGroupComponent::ReportTargetChangedToLeader()
{
	AAIGroupLeader* Current = Leader.Get();
	if (!IsValid(Current))
	{
		return;
	}
	APawn* Member = Cast<AController>(GetOwner()) ? GetPawnFromActor() : Cast<APawn>(GetOwner());
	// This queues the same event as RequestSectorFromLeader. Events are not merged, so calling
	// both leaves two requests to be answered.
	Current->ReportMemberEvent(Member, EAIGroupMessageType::FreeSector, AIGroupComponentPrivate::FreeSectorRequestDelay);
}
