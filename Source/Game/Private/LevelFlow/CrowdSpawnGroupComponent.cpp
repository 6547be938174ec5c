/*
 * Spawns the agents of a crowd, gives each a body, head and hair, and sets up the group leaders
 * that appear along with them. SpawnActorAtTransform is the shared path for fresh and restored
 * agents; AppearanceCursor, CurrentTeamTag and bRestoringSavedAgents are set around it to steer
 * the look, the group and the height. When spawning completes, neighbours with equal looks are
 * varied unless saved looks are in use. Saving records each leader's members and state, and
 * loading spawns them again group by group before reapplying that state.
 */
#include "LevelFlow/CrowdSpawnGroupComponent.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/AIGroupLeaderController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Appearance/CharacterSetDataAsset.h"
#include "Components/CapsuleComponent.h"
#include "Enemies/CrowdGroupLeader.h"
#include "Enemies/CrowdPanicPreset.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/Volume.h"
#include "TimerManager.h"

namespace CrowdSpawnGroupComponentPrivate
{
// The platform's rand masked to 15 bits, over 32767.
double Uniform()
{
	return double(FMath::Rand() & 0x7fff) * (1.0 / 32767.0);
}

// The roll can reach the top of its range, where the product equals Count, hence the cap: with 4
// entries a roll of 0.5 gives 2 and the top roll gives 3 instead of 4. Count must be at least 1,
// which both callers ensure by testing for an empty list.
int32 Pick(int32 Count)
{
	return FMath::Min(int32(FMath::FloorToDouble(Uniform() * Count)), Count - 1);
}

// One slot of a new look: refills an empty pool from the oldest used options, draws one and,
// past the allowance, lets the oldest used option come back.
UCharacterDataAsset* DrawSlot(const TArray<UCharacterDataAsset*>& Options, int32 OptionsCount, TArray<int32>& Free, TArray<int32>& Used, uint32 Allowance,
	int32 GeneratedBefore)
{
	if (Free.IsEmpty() && !Used.IsEmpty())
	{
		// Half of the options come back, oldest first, so the latest ones stay out for a while:
		// with 5 options, 2 return. A single option returns at once, or it could never be drawn
		// again.
		const int32 Return = FMath::Min(OptionsCount < 2 ? 1 : OptionsCount / 2, Used.Num());
		Free.Append(Used.GetData(), Return);
		Used.RemoveAt(0, Return);
	}
	if (Free.IsEmpty())
	{
		return nullptr;
	}
	const int32 Position = Pick(Free.Num());
	const int32 Index = Free[Position];
	Used.Add(Index);
	Free.RemoveAt(Position);
	// With an allowance of 2 the first three looks return nothing; from the fourth on, each draw
	// frees the oldest used option, so the used queue stops growing. The index just drawn stands
	// last and comes back here only if it is alone.
	if (int64(Allowance) < int64(GeneratedBefore) && !Used.IsEmpty())
	{
		Free.Add(Used[0]);
		Used.RemoveAt(0);
	}
	// Used indices outlive a registration, so one may lie beyond a set that has since become
	// smaller; the slot then stays empty.
	return Options.IsValidIndex(Index) ? Options[Index] : nullptr;
}

void FillPool(int32 Count, int32& OutCount, TArray<int32>& OutFree)
{
	OutCount = Count;
	OutFree.Reset(Count);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		OutFree.Add(Index);
	}
}

const FName GroupTagMarker(TEXT("GROUP_"));
}

UCrowdSpawnGroupComponent::UCrowdSpawnGroupComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCrowdSpawnGroupComponent::OnRegister()
{
	using namespace CrowdSpawnGroupComponentPrivate;
	Super::OnRegister();
	if (!CharacterDataSet)
	{
		return;
	}
	// The used queues carry over, so a crowd registered again goes on with its sequence.
	FillPool(CharacterDataSet->GetRandomBodyData().Num(), BodyOptionsCount, FreeBodyIndices);
	FillPool(CharacterDataSet->GetRandomHeadData().Num(), HeadOptionsCount, FreeHeadIndices);
	FillPool(CharacterDataSet->GetRandomHairData().Num(), HairOptionsCount, FreeHairIndices);
}

void UCrowdSpawnGroupComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// Added uniquely, so initializing again does not make the clash passes run twice per spawn.
	OnSpawnCompleted.AddUniqueDynamic(this, &UCrowdSpawnGroupComponent::OnSpawningCompleted);
}

// Location is the point on the ground for a fresh agent. Returns null when nothing was spawned,
// and then AppearanceCursor does not advance.
AActor* UCrowdSpawnGroupComponent::SpawnActorAtTransform(const FVector& Location, const FRotator& Rotation)
{
	UWorld* World = GetWorld();
	UClass* Class = GetPawnClass(SpawnActorClass);
	// A crowd without a pawn class spawns nothing.
	if (!World || !Class)
	{
		return nullptr;
	}
	FVector SpawnLocation = Location;
	// Restored agents stand where they were saved: their transforms were taken already raised.
	if (!bRestoringSavedAgents)
	{
		if (const ACharacter* Character = Cast<ACharacter>(Class->GetDefaultObject()))
		{
			if (const UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
			{
				// A character's origin is the centre of its capsule, so it is raised by the scaled
				// half height: ground at 100 with a half height of 88 and scale 1 gives 188.
				SpawnLocation.Z += Capsule->GetUnscaledCapsuleHalfHeight() * Capsule->GetComponentScale().Z;
			}
		}
	}
	const FTransform Transform(Rotation, SpawnLocation);
	const ESpawnActorCollisionHandlingMethod Collision = bDontSpawnWhenCollide ? ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding
																			 : ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	APawn* Agent = World->SpawnActorDeferred<APawn>(Class, Transform, GetOwner(), nullptr, Collision);
	if (!Agent)
	{
		return nullptr;
	}
	// Done between the deferred spawn and FinishSpawning, so the group tag is in place before the
	// agent's components initialize and it begins play.
	SetupSpawnedActor(Agent);
	Agent->FinishSpawning(Transform);
	// The agent can be destroyed while its spawn finishes, for instance by its own startup code.
	if (!IsValid(Agent))
	{
		return nullptr;
	}

	UAIGroupComponent* Group = Agent->FindComponentByClass<UAIGroupComponent>();
	// The group component may sit on the pawn or on its controller; the pawn's own is preferred.
	if (!Group && Agent->GetController())
	{
		Group = Agent->GetController()->FindComponentByClass<UAIGroupComponent>();
	}
	if (Group)
	{
		// Bound before TryToInitLeader, so a leader spawned inside that call is reported to the
		// crowd.
		Group->LeaderSpawnedDelegate.AddUniqueDynamic(this, &UCrowdSpawnGroupComponent::OnLeaderSpawned);
		Group->TryToInitLeader();
		// The controller that possessed the agent as its spawn finished may have had the group's
		// leader spawned already, before the crowd could listen: a leader whose only member is this
		// agent came from it and counts as reported.
		AAIGroupLeader* Leader = Group->GetLeader();
		if (Leader && Leader->GetMembers().Num() == 1 && Leader->GetMembers().Contains(TWeakObjectPtr<APawn>(Agent)))
		{
			// Reporting a leader that the delegate has already announced does no harm, as
			// OnLeaderSpawned ignores those it knows.
			OnLeaderSpawned(Leader);
		}
	}

	if (UCharacterAppearanceComponent* Appearance = Agent->FindComponentByClass<UCharacterAppearanceComponent>(); Appearance && CharacterDataSet)
	{
		// The cursor picks the saved look; an index outside the saved list, including -1, falls
		// back to a generated one.
		if (bSpawnSavedApperances && SavedApperances.IsValidIndex(AppearanceCursor))
		{
			ApplyAppearance(*Appearance, SavedApperances[AppearanceCursor]);
		}
		else
		{
			ApplyAppearance(*Appearance, GenerateAppearance());
		}
	}
	++AppearanceCursor;
	return Agent;
}

void UCrowdSpawnGroupComponent::SetupSpawnedActor(AActor* Actor)
{
	using namespace CrowdSpawnGroupComponentPrivate;
	Super::SetupSpawnedActor(Actor);
	// Without a current tag the agent keeps whatever group it was set up with.
	if (!Actor || CurrentTeamTag.IsNone())
	{
		return;
	}
	if (UAIComponent* AI = Actor->FindComponentByClass<UAIComponent>())
	{
		AI->AIParams.GroupTag = CurrentTeamTag;
		return;
	}
	// Any earlier group tag goes first, so the actor ends up with exactly one. The match ignores
	// case and position: Group_A is removed as well as GROUP_A.
	Actor->Tags.RemoveAll([](const FName& Tag) { return Tag.ToString().Contains(GroupTagMarker.ToString(), ESearchCase::IgnoreCase); });
	Actor->Tags.Add(CurrentTeamTag);
}

void UCrowdSpawnGroupComponent::ApplyAppearance(UCharacterAppearanceComponent& Appearance, const FGeneratedApperance& Look)
{
	Appearance.BodyDataAsset = Look.Body;
	Appearance.HeadDataAsset = Look.Head;
	Appearance.HairDataAsset = Look.Hair;
	// Refreshed once, after all three slots are set, so no half-changed look is built.
	Appearance.RefreshSetup(false);
}

FGeneratedApperance UCrowdSpawnGroupComponent::GenerateAppearance()
{
	using namespace CrowdSpawnGroupComponentPrivate;
	FGeneratedApperance Look;
	if (CharacterDataSet)
	{
		Look.Body = DrawSlot(CharacterDataSet->GetRandomBodyData(), BodyOptionsCount, FreeBodyIndices, UsedBodyIndices, BodyRepeatAllowance, GeneratedAppearancesCount);
		Look.Head = DrawSlot(CharacterDataSet->GetRandomHeadData(), HeadOptionsCount, FreeHeadIndices, UsedHeadIndices, HeadRepeatAllowance, GeneratedAppearancesCount);
		Look.Hair = DrawSlot(CharacterDataSet->GetRandomHairData(), HairOptionsCount, FreeHairIndices, UsedHairIndices, HairRepeatAllowance, GeneratedAppearancesCount);
	}
	// Counted after the three draws, so body, head and hair compare their allowances with the same
	// number of earlier looks.
	++GeneratedAppearancesCount;
	return Look;
}

// For each agent, strikes out the options worn by others within Range and replaces a slot only if
// its current option was struck out. Changes apply at once, so later agents compare with the new
// looks of earlier ones. With options A, B and C, an agent wearing A between neighbours in A and B
// gets C.
void UCrowdSpawnGroupComponent::ResolveAppearanceClashes(float Range)
{
	using namespace CrowdSpawnGroupComponentPrivate;
	const UWorld* World = GetWorld();
	if (!World || !World->IsGameWorld() || !CharacterDataSet)
	{
		return;
	}
	const TArray<UCharacterDataAsset*> Options[3] = {CharacterDataSet->GetRandomBodyData(), CharacterDataSet->GetRandomHeadData(), CharacterDataSet->GetRandomHairData()};
	for (const TWeakObjectPtr<AActor>& WeakAgent : SpawnedGroupActors)
	{
		AActor* Agent = WeakAgent.Get();
		UCharacterAppearanceComponent* Appearance = Agent ? Agent->FindComponentByClass<UCharacterAppearanceComponent>() : nullptr;
		if (!Appearance)
		{
			continue;
		}
		TObjectPtr<UCharacterDataAsset>* Mine[3] = {&Appearance->BodyDataAsset, &Appearance->HeadDataAsset, &Appearance->HairDataAsset};
		TArray<UCharacterDataAsset*> Candidates[3] = {Options[0], Options[1], Options[2]};
		// A negative range skips the neighbours altogether; only an option that is not in the data
		// set is then replaced.
		if (Range >= 0.0f)
		{
			const FVector Location = Agent->GetActorLocation();
			for (const TWeakObjectPtr<AActor>& WeakOther : SpawnedGroupActors)
			{
				AActor* Other = WeakOther.Get();
				UCharacterAppearanceComponent* OtherAppearance = Other && Other != Agent ? Other->FindComponentByClass<UCharacterAppearanceComponent>() : nullptr;
				if (!OtherAppearance || FVector::Dist(Location, Other->GetActorLocation()) > Range)
				{
					continue;
				}
				const TObjectPtr<UCharacterDataAsset>* Theirs[3] = {&OtherAppearance->BodyDataAsset, &OtherAppearance->HeadDataAsset, &OtherAppearance->HairDataAsset};
				for (int32 Slot = 0; Slot < 3; ++Slot)
				{
					// An empty slot is left out here and stays empty below.
					if (*Mine[Slot])
					{
						Candidates[Slot].Remove(Theirs[Slot]->Get());
					}
				}
			}
		}
		for (int32 Slot = 0; Slot < 3; ++Slot)
		{
			UCharacterDataAsset* Current = Mine[Slot]->Get();
			// If the neighbours wear every option, no candidate is left and the agent keeps what
			// it has.
			if (Current && !Candidates[Slot].IsEmpty() && !Candidates[Slot].Contains(Current))
			{
				*Mine[Slot] = Candidates[Slot][Pick(Candidates[Slot].Num())];
			}
		}
		Appearance->RefreshSetup(false);
	}
}

void UCrowdSpawnGroupComponent::OnSpawningCompleted(USpawnPointComponent* /*SpawnerComponent*/)
{
	const UWorld* World = GetWorld();
	// Saved looks in a game world must come back as they were, so the clash passes are skipped for
	// them.
	if (!(World && World->IsGameWorld() && bSpawnSavedApperances))
	{
		ResolveAppearanceClashes(BlockApperanceInRangeClose);
		ResolveAppearanceClashes(BlockApperanceInRangeMid);
		ResolveAppearanceClashes(BlockApperanceInRangeHigh);
	}
	// The next spawn starts again at the first saved look.
	AppearanceCursor = 0;
}

void UCrowdSpawnGroupComponent::OnLeaderSpawned(AAIGroupLeader* SpawnedLeader)
{
	ACrowdGroupLeader* Leader = Cast<ACrowdGroupLeader>(SpawnedLeader);
	// The same leader can arrive through the delegate and through the direct call in
	// SpawnActorAtTransform; it is set up and listed once.
	if (!Leader || SpawnedLeaders.Contains(TWeakObjectPtr<ACrowdGroupLeader>(Leader)))
	{
		return;
	}
	// Without a preset the leader gets no crowd setup but is still listed, so it is known on the
	// next report.
	if (PanicPreset)
	{
		Leader->CrowdID = CrowdID;
		Leader->PanicPreset = PanicPreset->GetDefaultObject<UCrowdPanicPreset>();
		Leader->FleeingStrategy = FleeingStrategy;
		Leader->RequestedFleePoint = RequestedFleePoint;
		Leader->CrowdMovementVolume = CrowdMovementVolume;
		// Comes after the fields above, so the controller finds the leader configured when it
		// takes over, and before the blackboard writes, which need that controller.
		Leader->SpawnDefaultController();
		AAIGroupLeaderController* Controller = Cast<AAIGroupLeaderController>(Leader->GetController());
		if (CrowdMovementVolume && Controller)
		{
			FVector Centre;
			FVector Extent;
			CrowdMovementVolume->GetVolumeBox(Centre, Extent);
			const FVector Location = CrowdMovementVolume->GetRootComponent() ? CrowdMovementVolume->GetActorLocation() : FVector::ZeroVector;
			Controller->bDestroyAtEscapePoint = bDestroyAfterReachingEscapePoint;
			if (UBlackboardComponent* Board = Controller->GetBlackboardComponent())
			{
				// The volume is reduced to one horizontal size, the larger extent: 400 by 900
				// stores 900.
				Board->SetValueAsFloat(TEXT("MovementVolumeHalfSize"), float(FMath::Max(Extent.X, Extent.Y)));
				Board->SetValueAsVector(TEXT("MovementVolumeLocation"), Location);
				Board->SetValueAsBool(TEXT("DestroyAtEscapePoint"), bDestroyAfterReachingEscapePoint);
			}
		}
		Leader->RegisterWithCrowdManager();
	}
	// Appending keeps the newest leader last, which ApplySavedStateToLastLeader relies on.
	SpawnedLeaders.Add(Leader);
}

void UCrowdSpawnGroupComponent::OnBeforeSave()
{
	Super::OnBeforeSave();
	if (!bSpawnSavedApperances)
	{
		return;
	}
	// Rebuilt from nothing on each save, so groups from an earlier save do not pile up.
	SavedLeadersInfo.Reset();
	for (const TWeakObjectPtr<ACrowdGroupLeader>& WeakLeader : SpawnedLeaders)
	{
		const ACrowdGroupLeader* Leader = WeakLeader.Get();
		// A leader without its controller has no crowd state to keep.
		const AAIGroupLeaderController* Controller = Leader ? Cast<AAIGroupLeaderController>(Leader->GetController()) : nullptr;
		if (!Controller)
		{
			continue;
		}
		FSavedLeaderInfo& Info = SavedLeadersInfo.AddDefaulted_GetRef();
		for (const TWeakObjectPtr<APawn>& WeakMember : Leader->GetMembers())
		{
			const APawn* Member = WeakMember.Get();
			if (!Member || Member->IsActorBeingDestroyed())
			{
				continue;
			}
			FSavedAgentInfo& Agent = Info.AgentMembers.AddDefaulted_GetRef();
			// The position among the spawned actors serves as the index of the look on loading. A
			// member not found there is stored as -1 and gets a generated look.
			Agent.AppearanceIndex = SpawnedGroupActors.IndexOfByPredicate([Member](const TWeakObjectPtr<AActor>& Each) { return Each.Get() == Member; });
			Agent.Transform = Member->GetRootComponent() ? Member->GetActorTransform() : FTransform::Identity;
		}
		Info.TeamTag = FName(*Leader->GetTeamTag());
		Info.TeamAttitude = Controller->GetCrowdLeaderState();
	}
}

// Restores one saved group at a time, because the tag, the cursor and the last leader all refer to
// the group being spawned.
void UCrowdSpawnGroupComponent::OnAfterLoad()
{
	Super::OnAfterLoad();
	if (!bSpawnSavedApperances)
	{
		return;
	}
	for (const FSavedLeaderInfo& Info : SavedLeadersInfo)
	{
		// Set before the spawns, since SetupSpawnedActor reads it to put each agent into its old
		// group.
		CurrentTeamTag = Info.TeamTag;
		for (const FSavedAgentInfo& Saved : Info.AgentMembers)
		{
			AppearanceCursor = Saved.AppearanceIndex;
			// Holds for this one spawn and resets itself, also when the loop continues early, so
			// later fresh agents are raised again.
			TGuardValue<bool> Restoring(bRestoringSavedAgents, true);
			AActor* Agent = SpawnActorAtTransform(Saved.Transform.GetLocation(), Saved.Transform.Rotator());
			if (!Agent)
			{
				continue;
			}
			SpawnedGroupActors.Add(Agent);
			++SpawnedActorsCount;
			OnActorSpawned.Broadcast(this, Agent);
		}
		// A group without members spawns no leader, and the last one listed would belong to
		// another group.
		if (!Info.AgentMembers.IsEmpty())
		{
			ApplySavedStateToLastLeader(Info.TeamAttitude);
		}
	}
	// Cleared so that agents spawned later do not join the last restored group.
	CurrentTeamTag = NAME_None;
	bSpawnRequestPending = false;
	OnSpawnCompleted.Broadcast(this);
	AppearanceCursor = 0;
}

void UCrowdSpawnGroupComponent::ApplySavedStateToLastLeader(ECrowdAIStates State)
{
	using namespace CrowdSpawnGroupComponentPrivate;
	ACrowdGroupLeader* Leader = SpawnedLeaders.IsEmpty() ? nullptr : SpawnedLeaders.Last().Get();
	// Without its leader or its preset a group has nothing to restore into.
	if (!Leader || !PanicPreset)
	{
		return;
	}
	Leader->SetCrowdGroupState(State);
	UWorld* World = GetWorld();
	// Other states are complete once set; only fleeing and panicking groups go on to the delayed
	// flight below.
	if ((State != ECrowdAIStates::Flee && State != ECrowdAIStates::Panic) || !World)
	{
		return;
	}
	Leader->bRestoredInFleeOrPanic = true;
	const UCrowdPanicPreset* Preset = PanicPreset->GetDefaultObject<UCrowdPanicPreset>();
	// Each group draws its own delay, so restored groups do not all start running in the same
	// frame: limits of 1 and 3 with a roll of 0.5 give 2 seconds.
	const double Delay = Preset->MinTimeToTriggerFleeingInNextGroup + Uniform() * (Preset->MaxTimeToTriggerFleeingInNextGroup - Preset->MinTimeToTriggerFleeingInNextGroup);
	// Held weakly because the leader may be gone when the timer fires; the delegate itself is tied
	// to this component and does not run after it is destroyed.
	const TWeakObjectPtr<ACrowdGroupLeader> WeakLeader(Leader);
	FTimerHandle Handle;
	// A timer of no length would never fire.
	World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(this, [WeakLeader]()
	{
		ACrowdGroupLeader* Fleeing = WeakLeader.Get();
		AAIGroupLeaderController* Controller = Fleeing ? Cast<AAIGroupLeaderController>(Fleeing->GetController()) : nullptr;
		if (Controller)
		{
			Fleeing->bIsFleeing = true;
			Controller->SetCrowdLeaderState(ECrowdAIStates::Flee);
		}
	}), float(FMath::Max(Delay, double(KINDA_SMALL_NUMBER))), false);
}
