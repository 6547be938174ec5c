/*
 * Gathers the lookups and small actions that AI code needs on pawns and actors: finding components
 * and controllers, eye and aim points, cone tests, level managers, navigation queries, montages,
 * and hiding or removing actor trees. It keeps no state of its own; answers are read from the
 * actor, its controller, the game mode or the game state on each call. Most lookups give null,
 * zero, false or neutral when a link in that chain is absent, so callers have to expect such
 * answers. Several functions build on others here, such as the cone tests on the eye and target
 * points.
 */
#include "AI/PawnFunctionLibrary.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIGrenadesManager.h"
#include "AI/AIManager.h"
#include "AI/AITalkManager.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Navigation/CustomRecastNavMesh.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/AIThreatsManager.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/TargetPointComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Camera/CameraComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/CleanBodiesManager.h"
#include "LevelFlow/GameplayComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Enemies/AICrowdManager.h"
#include "Engine/World.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "NavigationData.h"
#include "NavigationSystem.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense_Sight.h"
#include "Player/FPPCharacter.h"

namespace PawnFunctionLibraryPrivate
{
// A direction is made unit only when it is long enough to have one; a shorter one is kept.
FVector NormalizeIfLong(const FVector& Direction)
{
	const double SizeSquared = Direction.SizeSquared();
	// The limit applies to the squared length, so it stands for a length of 0.0001; below it the
	// division would blow up rounding noise.
	return SizeSquared > 1e-8 ? Direction / FMath::Sqrt(SizeSquared) : Direction;
}

// The shared cone test, in single precision, with its 0.005 of slack.
bool PassesCone(const FVector& Direction, const FVector& ConeDirection, float HalfAngleCos)
{
	const float Dot = float(FVector::DotProduct(NormalizeIfLong(Direction), ConeDirection));
	// With a half-angle cosine of 0.5 a dot product of 0.496 still passes and 0.494 does not.
	// ConeDirection is not normalised here, so callers must pass a unit vector. A point at the
	// cone's root has a dot product of 0 and passes only for cosines up to about 0.005.
	return Dot - HalfAngleCos >= -0.005f;
}

// Compared with component tags, not component names, in GetMainMesh.
const FName MainMeshTag(TEXT("MainMesh"));

AMyGameState* GetMyGameState(const UWorld* World)
{
	return World ? Cast<AMyGameState>(World->GetGameState()) : nullptr;
}

ACustomRecastNavMesh* GetCustomNavMesh(const APawn* Pawn)
{
	// Null as well when the pawn uses another kind of navigation data, such as the flyers'
	// straight-line one.
	return Cast<ACustomRecastNavMesh>(UPawnFunctionLibrary::GetNavigationData(Pawn));
}
}

// ---- Components ----

UAIComponent* UPawnFunctionLibrary::FindAIComponent(const AActor* Pawn)
{
	return Pawn ? Pawn->FindComponentByClass<UAIComponent>() : nullptr;
}

UAiHealthComponent* UPawnFunctionLibrary::FindAIHealthComponent(const AActor* Pawn)
{
	return GetComponentByNameOrClass<UAiHealthComponent>(Pawn);
}

ULookAtComponent* UPawnFunctionLibrary::FindLookAtComponent(const AActor* Pawn)
{
	return GetComponentByNameOrClass<ULookAtComponent>(Pawn);
}

USkeletalMeshComponent* UPawnFunctionLibrary::FindSkeletalMeshComponent(const AActor* Pawn, FName MeshName)
{
	return GetComponentByNameOrClass<USkeletalMeshComponent>(Pawn, MeshName);
}

UAnimInstance* UPawnFunctionLibrary::GetAnimInstance(const AActor* Actor, FName MeshComponentName)
{
	const USkeletalMeshComponent* Mesh = FindSkeletalMeshComponent(Actor, MeshComponentName);
	// The mesh may exist without an animation instance, so null has two causes here.
	return Mesh ? Mesh->GetAnimInstance() : nullptr;
}

USkeletalMeshComponent* UPawnFunctionLibrary::GetMainMesh(const AActor* Actor)
{
	if (!Actor)
	{
		return nullptr;
	}
	// A character without a mesh of its own skips the tag search and goes straight to the general
	// lookup at the end.
	if (const ABaseCharacter* Character = Cast<ABaseCharacter>(Actor))
	{
		if (USkeletalMeshComponent* Mesh = Character->GetCharacterMesh())
		{
			return Mesh;
		}
	}
	else if (Actor->GetWorld())
	{
		for (UActorComponent* Component : Actor->GetComponents())
		{
			USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(Component);
			if (Mesh && Mesh->ComponentHasTag(PawnFunctionLibraryPrivate::MainMeshTag))
			{
				// The first tagged mesh wins, so a second one with the same tag has no effect.
				return Mesh;
			}
		}
	}
	return FindSkeletalMeshComponent(Actor, NAME_None);
}

ULookAtComponent* UPawnFunctionLibrary::GetMainLookAtComponent(const AActor* Actor)
{
	if (const AAICharacter* Character = Cast<AAICharacter>(Actor))
	{
		// The character's answer is final, even when it is null; the component search serves other
		// actors only.
		return Character->GetMainLookAtComponent();
	}
	return FindLookAtComponent(Actor);
}

// ---- Eyes, aim and cones ----

FVector UPawnFunctionLibrary::GetEyePoint(const APawn* Pawn)
{
	if (!Pawn)
	{
		return FVector::ZeroVector;
	}
	// The look-at component goes before the player's camera here, while GetLookingRotation asks
	// the camera first. A pawn that has both takes its eye point and its rotation from different
	// sources.
	if (const ULookAtComponent* LookAt = FindLookAtComponent(Pawn))
	{
		return LookAt->GetEyePoint();
	}
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(Pawn))
	{
		if (const UCameraComponent* Camera = Player->Camera)
		{
			return Camera->GetComponentLocation();
		}
	}
	const USceneComponent* Root = Pawn->GetRootComponent();
	const FVector Location = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	// A root at height 90 with a BaseEyeHeight of 64 gives an eye at 154; the offset is along
	// world Z, whatever the pawn's tilt.
	return Location + FVector(0.0, 0.0, Pawn->BaseEyeHeight);
}

FRotator UPawnFunctionLibrary::GetLookingRotation(const APawn* Pawn, const ULookAtComponent* LookAtComp)
{
	if (!Pawn)
	{
		return FRotator::ZeroRotator;
	}
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(Pawn))
	{
		if (const UCameraComponent* Camera = Player->Camera)
		{
			return Camera->GetComponentRotation();
		}
	}
	// A component passed in spares the search, but it is used only after the player's camera had
	// its chance.
	if (const ULookAtComponent* LookAt = LookAtComp ? LookAtComp : Pawn->FindComponentByClass<ULookAtComponent>())
	{
		return LookAt->GetLookingRotation();
	}
	const USceneComponent* Root = Pawn->GetRootComponent();
	return Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
}

// Tries three sources in order: the target's own target points, the aim location chosen by the
// requester's AI controller, then the engine's target location of the actor. A later source is
// also used when the target has points but none was granted to this requester.
FVector UPawnFunctionLibrary::GetTargetPoint(AActor* Target, AActor* RequestedBy, bool bRunFromGameThread)
{
	if (!Target)
	{
		return FVector::ZeroVector;
	}
	if (UTargetPointComponent* Points = Target->FindComponentByClass<UTargetPointComponent>(); Points && Points->TargetPointsList.Num() > 0)
	{
		const UAIComponent* RequesterAI = FindAIComponent(RequestedBy);
		// A requester without an AI component, or none at all, is treated as the default type.
		const EAIType RequesterType = RequesterAI ? RequesterAI->AIParams.AIType : EAIType::Default;
		FVector Point = FVector::ZeroVector;
		// Off the game thread nothing may be remembered or drawn at random.
		const bool bFound = bRunFromGameThread ? Points->GetTargetPointForActor(RequestedBy, RequesterType, Point)
											   : Points->PeekTargetPointForActor(RequestedBy, RequesterType, false, Point);
		if (bFound)
		{
			return Point;
		}
	}
	if (const ABaseAIController* Controller = GetAIController(RequestedBy))
	{
		return Controller->GetAimTargetLocation(Target);
	}
	return Target->GetTargetLocation(RequestedBy);
}

bool UPawnFunctionLibrary::IsLocationInCone(const FVector& Location, const FVector& ConeRootPoint, const FVector& ConeDirection, float HalfAngleCos)
{
	// ConeDirection must have unit length, as the cosine is compared with a plain dot product.
	return PawnFunctionLibraryPrivate::PassesCone(Location - ConeRootPoint, ConeDirection, HalfAngleCos);
}

bool UPawnFunctionLibrary::IsActorInCone(const AActor* Actor, const FVector& ConeRootPoint, const FVector& ConeDirection, float HalfAngleCos, bool /*bDebug*/)
{
	// Tests the actor's origin only, so a large actor can reach into the cone and still fail.
	return Actor && IsLocationInCone(Actor->GetActorLocation(), ConeRootPoint, ConeDirection, HalfAngleCos);
}

bool UPawnFunctionLibrary::IsTargetInCone(AActor* Target, APawn* Instigator, ULookAtComponent* LookAtComp, float HalfAngleCos, FVector ConeDirection, bool /*bDebug*/)
{
	// Passing true takes the variant of GetTargetPoint that may remember a choice, so this test
	// belongs on the game thread.
	const FVector TargetPoint = Target ? GetTargetPoint(Target, Instigator, true) : FVector::ZeroVector;
	const FVector EyePoint = LookAtComp ? LookAtComp->GetEyePoint() : GetEyePoint(Instigator);
	// A zero direction means the instigator's own looking direction. The parameter is a copy, so
	// the caller's vector is not changed.
	if (ConeDirection.IsZero())
	{
		ConeDirection = GetLookingRotation(Instigator, LookAtComp).Vector();
	}
	return PawnFunctionLibraryPrivate::PassesCone(TargetPoint - EyePoint, ConeDirection, HalfAngleCos);
}

bool UPawnFunctionLibrary::LineOfSightTest(const APawn* From, const AActor* To)
{
	const AController* Controller = From ? From->GetController() : nullptr;
	// The zero view point makes the controller use its own, and false turns off the alternate
	// checks. A pawn without a controller sees nothing.
	return Controller && Controller->LineOfSightTo(To, FVector::ZeroVector, false);
}

// ---- Controllers and targets ----

ABaseAIController* UPawnFunctionLibrary::GetAIController(const AActor* Actor)
{
	// Only pawns lead to a controller here; passing the controller itself gives null.
	const APawn* Pawn = Cast<APawn>(Actor);
	return Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
}

bool UPawnFunctionLibrary::IsActorControlledByPlayer(const AActor* Actor)
{
	const APawn* Pawn = Cast<APawn>(Actor);
	return Pawn && Cast<APlayerController>(Pawn->GetController()) != nullptr;
}

bool UPawnFunctionLibrary::IsControlledByPlayer(const APawn* Pawn)
{
	return Pawn && Cast<APlayerController>(Pawn->GetController()) != nullptr;
}

bool UPawnFunctionLibrary::IsNoWeaponEnabled(const APawn* Pawn)
{
	const UWeaponComponent* Weapons = Pawn ? Pawn->FindComponentByClass<UWeaponComponent>() : nullptr;
	// False also covers a pawn without a weapon component, so it does not prove that a weapon is
	// in use.
	return Weapons && Weapons->IsNoWeaponModeEnabled();
}

TArray<AActor*> UPawnFunctionLibrary::GetPossibleTargets(const ABaseAIController* Controller)
{
	TArray<AActor*> Targets;
	const UAITargetsComponent* Known = Controller ? Controller->AITargetsComponent.Get() : nullptr;
	if (!Known)
	{
		return Targets;
	}
	for (const FTargetInfo& Info : Known->GetTargets())
	{
		// Entries go in without a null check and in the order they are known, so callers must test
		// each one.
		Targets.Add(Info.Target.Get());
	}
	return Targets;
}

ETeamAttitude::Type UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(const APawn* Pawn, const AActor* Target)
{
	const AAIManager* Manager = Pawn ? GetAIManager(Pawn->GetWorld()) : nullptr;
	// Neutral is also the answer without a manager, which cannot be told apart from a real neutral
	// attitude.
	return Manager ? Manager->GetPawnTeamAttitude(Pawn, Target) : ETeamAttitude::Neutral;
}

// Switches whether sight can perceive the actor. Registrations for other senses are left alone,
// and nothing happens when the world has no perception system.
void UPawnFunctionLibrary::SetSightStimulusSource(AActor& Actor, bool bRegistered)
{
	UAIPerceptionSystem* Perception = UAIPerceptionSystem::GetCurrent(&Actor);
	if (!Perception)
	{
		return;
	}
	if (!bRegistered)
	{
		Perception->UnregisterSource(Actor, UAISense_Sight::StaticClass());
		return;
	}
	// The sense must exist before a source can be registered for it, and it may not if no listener
	// has asked for it so far.
	if (!Perception->GetSenseInstance<UAISense_Sight>())
	{
		Perception->RegisterSenseClass(UAISense_Sight::StaticClass());
	}
	Perception->RegisterSourceForSenseClass(UAISense_Sight::StaticClass(), Actor);
}

// ---- Level services ----

AAIManager* UPawnFunctionLibrary::GetAIManager(const UWorld* World)
{
	// The game mode exists only on the authority, so on a client this gives null, and so do the
	// talk, activity and grenade lookups built on it.
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	return GameMode ? GameMode->AIManager.Get() : nullptr;
}

UAITalkManager* UPawnFunctionLibrary::GetAITalkManager(const UObject* WorldContextObject)
{
	const AAIManager* Manager = GetAIManager(WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
	// The manager's components are searched on every call, so code that needs the result often
	// should hold on to it.
	return Manager ? Manager->FindComponentByClass<UAITalkManager>() : nullptr;
}

UAIAggressiveActivityManager* UPawnFunctionLibrary::GetAIAggressiveActivityManager(const UObject* WorldContextObject)
{
	const AAIManager* Manager = GetAIManager(WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
	return Manager ? Manager->FindComponentByClass<UAIAggressiveActivityManager>() : nullptr;
}

UAIGrenadesManager* UPawnFunctionLibrary::GetAIGrenadesManager(const UObject* WorldContextObject)
{
	const AAIManager* Manager = GetAIManager(WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
	return Manager ? Manager->FindComponentByClass<UAIGrenadesManager>() : nullptr;
}

UAIThreatsManager* UPawnFunctionLibrary::GetAIThreatsManager(const UWorld* World)
{
	// Read from the game state, which clients have too, unlike the game mode behind GetAIManager.
	const AGameStateBase* GameState = World ? World->GetGameState() : nullptr;
	return GameState ? GameState->FindComponentByClass<UAIThreatsManager>() : nullptr;
}

UAICrowdManager* UPawnFunctionLibrary::GetCrowdManager(const UWorld* World)
{
	const AGameStateBase* GameState = World ? World->GetGameState() : nullptr;
	return GameState ? GameState->FindComponentByClass<UAICrowdManager>() : nullptr;
}

// ---- Navigation ----

ANavigationData* UPawnFunctionLibrary::GetNavigationData(const APawn* Pawn)
{
	const UNavigationSystemV1* Navigation = Pawn ? UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(Pawn->GetWorld()) : nullptr;
	// The navigation system picks the data that suits this pawn's agent, so two pawns in one world
	// can get different answers.
	return Navigation ? Navigation->GetNavDataForActor(*Pawn) : nullptr;
}

bool UPawnFunctionLibrary::PathIntersectsBox(const APawn* Pawn, const UBoxComponent* Volume)
{
	// Without a volume the navigation lookup is skipped, and the null mesh then ends the call.
	const ACustomRecastNavMesh* NavMesh = Volume ? PawnFunctionLibraryPrivate::GetCustomNavMesh(Pawn) : nullptr;
	if (!NavMesh)
	{
		return false;
	}
	// The mesh hands out a weak pointer; pinning it keeps the path alive for the test below.
	const FNavPathSharedPtr Path = NavMesh->FindActivePathOfActor(Pawn).Pin();
	if (!Path)
	{
		return false;
	}
	const FBoxSphereBounds Bounds = Volume->CalcBounds(Volume->GetComponentTransform());
	// The box is aligned to the world axes. A volume of 100 by 100 half extents turned by 45
	// degrees is tested as about 141 by 141, so a path that only passes a corner can count. The 0
	// starts the test at the first path point.
	return Path->DoesIntersectBox(FBox(Bounds.Origin - Bounds.BoxExtent, Bounds.Origin + Bounds.BoxExtent), 0);
}

bool UPawnFunctionLibrary::RandomLocationPathableFromPawn(const APawn* Pawn, const FVector& PatrolOrigin, float MinRadius, float MaxRadius, FVector& OutLoc)
{
	const ACustomRecastNavMesh* NavMesh = PawnFunctionLibraryPrivate::GetCustomNavMesh(Pawn);
	FVector Location;
	// A valid mesh implies a valid pawn, so the pawn can be read once the first check has passed.
	if (!NavMesh || !NavMesh->GetRandomPathablePointInRadius(Pawn->GetActorLocation(), PatrolOrigin, Location, double(MinRadius), double(MaxRadius), Pawn))
	{
		return false;
	}
	// Written only on success; after a false result the caller's value is unchanged.
	OutLoc = Location;
	return true;
}

void UPawnFunctionLibrary::MakeNoise(AActor* Context, float Loudness, APawn* NoiseInstigator, FVector NoiseLocation, float MaxRange, FName Tag, bool /*bRadarWave*/)
{
	if (Context)
	{
		Context->MakeNoise(Loudness, NoiseInstigator, NoiseLocation, MaxRange, Tag);
	}
}

// ---- Montages ----

float UPawnFunctionLibrary::GetAnimMontageLength(const UAnimMontage* Montage)
{
	return Montage ? Montage->GetPlayLength() : 0.f;
}

float UPawnFunctionLibrary::PlayAnimMontage(AActor* Actor, UAnimMontage* Montage, float PlayRate, FName MeshComponentName, FName SectionName)
{
	return PlayAnimMontageOnSkeletalMesh(FindSkeletalMeshComponent(Actor, MeshComponentName), Montage, PlayRate, SectionName);
}

float UPawnFunctionLibrary::PlayAnimMontageOnSkeletalMesh(USkeletalMeshComponent* SkeletalMeshComponent, UAnimMontage* Montage, float PlayRate, FName SectionName)
{
	UAnimInstance* AnimInstance = SkeletalMeshComponent ? SkeletalMeshComponent->GetAnimInstance() : nullptr;
	if (!AnimInstance)
	{
		return 0.f;
	}
	// The result is the montage's length without the play rate: a 2 s montage at rate 2 returns 2
	// but ends after 1 s. It is 0 when nothing could be played. The last two arguments start at
	// time 0 and stop other montages first.
	const float Length = AnimInstance->Montage_Play(Montage, PlayRate, EMontagePlayReturnType::MontageLength, 0.f, true);
	// The jump needs a playing instance, so it comes after the start and only if that worked. The
	// returned length still covers the whole montage, not the part from the section on.
	if (Length > 0.f && !SectionName.IsNone())
	{
		AnimInstance->Montage_JumpToSection(SectionName, Montage);
	}
	return Length;
}

void UPawnFunctionLibrary::StopAnimMontage(AActor* Actor, UAnimMontage* Montage, FName MeshComponentName)
{
	StopAnimMontageOnSkeletalMesh(FindSkeletalMeshComponent(Actor, MeshComponentName), Montage);
}

void UPawnFunctionLibrary::StopAnimMontageOnSkeletalMesh(USkeletalMeshComponent* SkeletalMeshComponent, UAnimMontage* Montage)
{
	UAnimInstance* AnimInstance = SkeletalMeshComponent ? SkeletalMeshComponent->GetAnimInstance() : nullptr;
	if (!AnimInstance)
	{
		return;
	}
	// No montage given means the one now active, which may also be none.
	const UAnimMontage* ToStop = Montage ? Montage : AnimInstance->GetCurrentActiveMontage();
	if (ToStop)
	{
		// Uses the blend-out time set on the montage, so the pose fades instead of snapping.
		AnimInstance->Montage_Stop(ToStop->GetDefaultBlendOutTime(), ToStop);
	}
}

void UPawnFunctionLibrary::StopAnimMontagesByGroup(AActor* Actor, FName MeshComponentName, FName Group)
{
	if (UAnimInstance* AnimInstance = GetAnimInstance(Actor, MeshComponentName))
	{
		AnimInstance->Montage_StopGroupByName(Group);
	}
}

// ---- Actor trees ----

void UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(AActor* Actor, bool bNewHidden, bool bModifyActorCollisionState)
{
	if (!IsValid(Actor))
	{
		return;
	}
	Actor->SetActorHiddenInGame(bNewHidden);
	TArray<AActor*> Attached;
	// Gives the direct children only; deeper levels are reached by the recursion.
	Actor->GetAttachedActors(Attached);
	for (AActor* Child : Attached)
	{
		// Children are called with false, so their collision stays as it was even when the root's
		// is changed.
		SetActorAndChildrenHiddenInGame(Child, bNewHidden, false);
	}
	if (bModifyActorCollisionState)
	{
		// Showing the actor switches its collision on, even if it was off before it was hidden.
		Actor->SetActorEnableCollision(!bNewHidden);
	}
}

void UPawnFunctionLibrary::DestroyActorAndChildren(AActor* Actor)
{
	if (!IsValid(Actor))
	{
		return;
	}
	TArray<AActor*> Attached;
	// The list is taken before anything is destroyed, since destruction detaches actors and would
	// change it during the walk.
	Actor->GetAttachedActors(Attached);
	for (AActor* Child : Attached)
	{
		// Children go before their parent, because once the parent is destroyed its attachments
		// can no longer be followed. The validity check at the top covers a child that another
		// one's destruction already removed.
		DestroyActorAndChildren(Child);
	}
	Actor->Destroy();
}

void UPawnFunctionLibrary::IgnoreOwnerWhenMoving(AActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	TArray<UPrimitiveComponent*> Primitives;
	Actor->GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		// The ignored actor is the one that owns the components, so moving parts do not collide
		// with their own body.
		Primitive->IgnoreActorWhenMoving(Actor, true);
	}
}

void UPawnFunctionLibrary::EnableUpdateRateOptimization(AActor* Actor, bool bState)
{
	const AMyGameState* GameState = Actor ? PawnFunctionLibraryPrivate::GetMyGameState(Actor->GetWorld()) : nullptr;
	const UOptimizationSettings* Settings = GameState ? GameState->OptimizationSettings.Get() : nullptr;
	// Settings are found only through a valid actor, so this check also covers the actor's use
	// below.
	if (!Settings)
	{
		return;
	}
	// The skinned base class is asked for, so skeletal meshes and other skinned kinds are both
	// covered.
	TArray<USkinnedMeshComponent*> Meshes;
	Actor->GetComponents(Meshes);
	for (USkinnedMeshComponent* Mesh : Meshes)
	{
		if (bState)
		{
			Settings->ApplyPreferredAnimUpdateRatePreset(Mesh);
		}
		else
		{
			// The first preset is "off".
			Settings->ApplyAnimUpdateRatePreset(EAnimationUpdateRatePramsEfficiencyMode::Off, Mesh);
		}
	}
}

void UPawnFunctionLibrary::BreakConstraint(USkeletalMeshComponent* Mesh, FVector Impulse, FVector HitLocation, FName InBoneName)
{
	if (Mesh)
	{
		Mesh->BreakConstraint(Impulse, HitLocation, InBoneName);
	}
}

// Removes a body at once, or freezes it when its gameplay component forbids destruction. The
// controller is destroyed in both cases, so a frozen body is left without a mind.
void UPawnFunctionLibrary::InstantCleanBody(APawn* Pawn)
{
	if (!IsValid(Pawn))
	{
		return;
	}
	// Fetched first, because destroying the pawn breaks its link to the controller.
	AController* Controller = Pawn->GetController();
	UGameplayComponent* Gameplay = GetComponentByNameOrClass<UGameplayComponent>(Pawn);
	// A pawn without a gameplay component has nothing that forbids its removal.
	if (!Gameplay || Gameplay->bAllowForceDestruction)
	{
		if (Gameplay)
		{
			// Announced before the destruction, while listeners can still read a live pawn.
			Gameplay->BroadcastForceDestroyed();
		}
		Pawn->Destroy();
	}
	else
	{
		// Kept as a still body: no physics, no ticking, destroyed when the map ends.
		if (USkeletalMeshComponent* Mesh = GetMainMesh(Pawn))
		{
			Mesh->SetSimulatePhysics(false);
		}
		// Hands the body over for later removal in place of the Destroy call in the other branch.
		FCleanBodiesManager::Get().AddDeferredDestroy(Pawn);
		Pawn->SetActorTickEnabled(false);
	}
	// Checked again here, since a controller may already have gone down with its pawn.
	if (IsValid(Controller))
	{
		Controller->Destroy();
	}
}

// ---- Positioning tuning ----

void UPawnFunctionLibrary::ModifyChancesToCrouchInSpecialShootingPosition(AActor* ActorToModifyItsChances, int32 NewChancesToUseCrouchInSpecialShootingPosition)
{
	if (UManageSpecShootPosComponent* Positions = GetComponentByNameOrClass<UManageSpecShootPosComponent>(ActorToModifyItsChances))
	{
		// The value is a percentage: 130 is stored as 100 and -5 as 0.
		Positions->ChancesToUseCrouchInSpecialShootingPosition = FMath::Clamp(NewChancesToUseCrouchInSpecialShootingPosition, 0, 100);
	}
}

void UPawnFunctionLibrary::ModifyChancesToUseCoverInPreferentialMode(AActor* ActorToModifyItsChances, int32 NewChancesToUseCoverInPreferentialMode)
{
	// The cover component is looked up on the controller, so the setting follows the controller
	// and not the pawn's body.
	const AController* Controller = ActorToModifyItsChances ? ActorToModifyItsChances->GetInstigatorController() : nullptr;
	if (UAICoverControlComponent* Covers = GetComponentByNameOrClass<UAICoverControlComponent>(Controller))
	{
		// Held to 0 to 100 like the crouch chance; only this controller's own copy of the
		// configuration is written.
		Covers->CoverControlConfig.ChancesToUseCoverInPreferentialMode = FMath::Clamp(NewChancesToUseCoverInPreferentialMode, 0, 100);
	}
}
