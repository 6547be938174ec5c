/*
 * Keeps a robot's health running through falls that are not deaths: passing hits build up a damage
 * chain, and a long enough chain makes MakeFainted run MakeHimDead, which either dies for real or
 * drops the body into a montage or ragdoll. From then on SmoothRagdollBlendOut drives the
 * recovery: WaitToArise times how long the body lies still, AriseTimer picks the montage and the
 * target transform, and BlendArise fades physics out. The montage's natural end calls
 * OnAriseMontageEnded, which puts the standing state back through EndFaintPose. The flags
 * bIsFainted, bArising, bAriseAnimationStarted and bInPostFaintState mark the stage, and methods
 * test them before acting, so the order in which they are set matters.
 */
#include "Characters/Components/Health/OblivaxHealthComponent.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "BoneContainer.h"
#include "BonePose.h"
#include "Characters/Components/Bones/DamageableBonesComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Curves/CurveFloat.h"
#include "Engine/HitResult.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TimerManager.h"
#include "Weapons/Firearms/Rifle.h"

namespace OblivaxHealthComponentPrivate
{
// The get-up montage's pose is read this far in, past any blend at its very start.
constexpr float GetUpPoseTime = 0.01f;
// Held on its first pose until the arise blend lets it run.
constexpr float HeldPlayRate = 0.01f;
// Measured straight down from the body's bone 1; a floor further below is not found, and the
// animation's own root position is used instead.
constexpr double FloorTraceDepth = 500.0;
constexpr float GetUpStopBlendOut = 0.25f;

// The first animation sequence of the montage's slot tracks.
const UAnimSequence* FirstSequence(const UAnimMontage* Montage)
{
	if (Montage == nullptr)
	{
		return nullptr;
	}
	// Tracks and their segments are searched in order, and segments whose reference is empty or
	// another kind of animation are passed over.
	for (const FSlotAnimationTrack& Track : Montage->SlotAnimTracks)
	{
		for (const FAnimSegment& Segment : Track.AnimTrack.AnimSegments)
		{
			if (const UAnimSequence* Sequence = Cast<UAnimSequence>(Segment.AnimReference))
			{
				return Sequence;
			}
		}
	}
	return nullptr;
}
}

UOblivaxHealthComponent::UOblivaxHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MaxHealth = 1000.f;
	bIsFainted = false;
	PrimaryComponentTick.bCanEverTick = true;
	// The engine calls InitializeComponent only when this is set; without it OwnerMesh and
	// OwnerCapsule would stay unset.
	bWantsInitializeComponent = true;
}

// ---- Lifecycle ----

void UOblivaxHealthComponent::CacheCapsule()
{
	AActor* Owner = GetOwner();
	// The capsule counts only as the actor's root. With another root the pointer stays null, and
	// the steps that use OwnerCapsule are skipped.
	OwnerCapsule = Owner != nullptr ? Cast<UCapsuleComponent>(Owner->GetRootComponent()) : nullptr;
	const USkeletalMeshComponent* Mesh = OwnerMesh.Get();
	const UCapsuleComponent* Capsule = OwnerCapsule.Get();
	if (Mesh != nullptr && Capsule != nullptr)
	{
		CapsuleToMesh = Capsule->GetComponentTransform().GetRelativeTransform(Mesh->GetComponentTransform());
	}
}

void UOblivaxHealthComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// The mesh has to be found first, because CacheCapsule reads OwnerMesh.
	OwnerMesh = GetComponentByNameOrClass<USkeletalMeshComponent>(GetOwner());
	CacheCapsule();
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void UOblivaxHealthComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (Owner == nullptr)
	{
		return;
	}
	if (UGameplayActivationComponent* Activation = Owner->FindComponentByClass<UGameplayActivationComponent>())
	{
		// The unique form keeps a single binding if play begins more than once on the same
		// component.
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UOblivaxHealthComponent::OnOwnerDeactivated);
	}
	if (USkeletalMeshComponent* Mesh = OwnerMesh.Get())
	{
		if (UMaterialInterface* Eyes = Mesh->GetMaterial(EyeMaterialSlot))
		{
			EyesMaterialInstance = Mesh->CreateDynamicMaterialInstance(EyeMaterialSlot, Eyes);
		}
		if (Mesh->GetMaterial(LODMaterialSlot) != nullptr)
		{
			// Unlike the eyes, which build on the material already in their slot, this instance is
			// made from LodMaterial.
			LODMaterialInstance = Mesh->CreateDynamicMaterialInstance(LODMaterialSlot, LodMaterial);
		}
	}
	if (!bCanBeCrippled)
	{
		if (UDamageableBonesComponent* Bones = Owner->FindComponentByClass<UDamageableBonesComponent>())
		{
			Bones->Deactivate();
		}
	}
}

void UOblivaxHealthComponent::UninitializeComponent()
{
	if (UWorld* World = GetWorld())
	{
		// Covers the delayed fall into the ragdoll as well, since its weak lambda is tied to this
		// object.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::UninitializeComponent();
}

void UOblivaxHealthComponent::OnOwnerDeactivated(AActor* /*Actor*/)
{
	if (UWorld* World = GetWorld())
	{
		// Only the pending rise is dropped. The faint itself stays, so WaitToArise may count the
		// lying time afresh if it goes on being called.
		World->GetTimerManager().ClearTimer(AriseTimerHandle);
	}
}

void UOblivaxHealthComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ExtraTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void UOblivaxHealthComponent::OnUnregister()
{
	const AActor* Owner = GetOwner();
	// The component may have no world of its own by now, so the owner's world is tried before
	// giving up on the timer.
	UWorld* World = GetWorld() ? GetWorld() : (Owner ? Owner->GetWorld() : nullptr);
	if (World && World->GetTimerManager().TimerExists(ExtraTimer))
	{
		World->GetTimerManager().ClearTimer(ExtraTimer);
	}
	ExtraTimer.Invalidate();
	Super::OnUnregister();
}

// ---- Damage, faint and crippling ----

bool UOblivaxHealthComponent::FaintConditionsMet(const FDamageInfo& DamageInfo) const
{
	// The chain must exceed ChainDamageToFaint, so exactly 200 is not enough at the default. The
	// second test matters once that limit is raised: with 500 there and a zombie threshold of 400,
	// a chain of 400 fells the robot on a blast but not on a point hit.
	return IsAlive() && (ChainDamageCounter > ChainDamageToFaint || (!DamageInfo.bPointDamage && ChainDamageCounter >= ExplosiveDamageZombieThreshold));
}

bool UOblivaxHealthComponent::IsAriseTimerActive() const
{
	const UWorld* World = GetWorld();
	return World != nullptr && World->GetTimerManager().IsTimerActive(AriseTimerHandle);
}

void UOblivaxHealthComponent::OnTakeDamage(FDamageInfo& Info)
{
	// Asked before the base handles the hit, so that changes it makes to the robot or to Info
	// cannot alter the answer.
	const bool bPassed = HasFilterPassDamage(Info.DamageCategory) && CanBeDamagedBy(Info.InstigatedBy.Get());
	Super::OnTakeDamage(Info);
	if (!bPassed)
	{
		return;
	}
	// Read after the base call, so a change the base makes to the damage through the reference
	// counts here too.
	float ChainDamage = Info.Damage;
	const ARifle* Rifle = Cast<ARifle>(Info.DamageCauser.Get());
	if (Rifle != nullptr && Rifle->UsesShotgunAmmo())
	{
		// Weighs the chain only, not the health lost or the crippling below. With a multiplier of
		// 1.5, a hit of 40 adds 60.
		ChainDamage *= ShotgunChainDamageMultiplier;
	}
	// A body lying before its get-up has begun takes no chain: it cannot be felled again.
	if (!(bIsFainted && !bAriseAnimationStarted))
	{
		ChainDamageCounter += ChainDamage;
	}
	if (FaintConditionsMet(Info))
	{
		MakeFainted(Info, false);
	}
	// Crippling looks at this one hit, not at the chain. At the defaults a blast of 450 makes a
	// zombie and one of 600 a crawler.
	if (bCanBeCrippled && !Info.bPointDamage && Info.Damage >= ExplosiveDamageZombieThreshold)
	{
		if (Info.Damage >= ExplosiveDamageCrawlerThreshold)
		{
			SetCrawlerState();
		}
		else
		{
			SetZombieState();
		}
	}
	const AController* Instigator = Info.InstigatedBy.Get();
	if (bDamageReported && Instigator != nullptr)
	{
		// Sends on the report that ReportDamageToPerception held back while the base ran. The call
		// names the base version because the override would only raise the flag again.
		Super::ReportDamageToPerception(Instigator->GetPawn(), Info.DamageCategory, GetDamageLocation(Info));
		bDamageReported = false;
	}
}

void UOblivaxHealthComponent::PlayHitAnimation(const FDamageInfo& DamageInfo)
{
	const AActor* Owner = GetOwner();
	const UPawnInteractionComponent* Interaction = Owner != nullptr ? Owner->FindComponentByClass<UPawnInteractionComponent>() : nullptr;
	// Grabbed or carried, the robot's body belongs to the one holding it.
	if (bArising || bIsFainted || (Interaction != nullptr && Interaction->bIsInteracting))
	{
		return;
	}
	Super::PlayHitAnimation(DamageInfo);
}

void UOblivaxHealthComponent::SetZombieState()
{
	USkeletalMeshComponent* Mesh = OwnerMesh.Get();
	// Only an uncrippled robot can become a zombie, so a crawler never goes back. Without an anim
	// class neither the state nor the event changes.
	if (ZombieAnimationBlueprintClass == nullptr || OblivaxState != EOblivaxState::NORMAL || !IsAlive())
	{
		return;
	}
	if (Mesh != nullptr)
	{
		Mesh->SetAnimInstanceClass(ZombieAnimationBlueprintClass);
	}
	OblivaxState = EOblivaxState::ZOMBIE;
	OnBecomeZombie.Broadcast();
}

void UOblivaxHealthComponent::SetCrawlerState()
{
	USkeletalMeshComponent* Mesh = OwnerMesh.Get();
	// Reachable from both the normal and the zombie state; a second call does nothing, so the
	// event is not repeated.
	if (CrawlerAnimationBlueprintClass == nullptr || OblivaxState == EOblivaxState::CRAWLER || !IsAlive())
	{
		return;
	}
	if (Mesh != nullptr)
	{
		Mesh->SetAnimInstanceClass(CrawlerAnimationBlueprintClass);
	}
	OblivaxState = EOblivaxState::CRAWLER;
	OnBecomeCrawler.Broadcast();
}

void UOblivaxHealthComponent::DetachFromParentAndUpdateBounds(TArray<USkinnedMeshComponent*> Components)
{
	for (USkinnedMeshComponent* Component : Components)
	{
		if (Component == nullptr)
		{
			continue;
		}
		// Set before UpdateBounds, so the recalculation below already follows the leader's bounds.
		Component->bUseBoundsFromLeaderPoseComponent = true;
		Component->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		Component->UpdateBounds();
	}
	// The array came by value, so this empties the local copy and leaves the caller's list as it
	// was.
	Components.Empty();
}

void UOblivaxHealthComponent::MakeFainted(FDamageInfo DamageInfo, bool bForce)
{
	AActor* Owner = GetOwner();
	if (!IsAlive() || Owner == nullptr)
	{
		return;
	}
	const UPawnInteractionComponent* Interaction = Owner->FindComponentByClass<UPawnInteractionComponent>();
	// Forcing overrides only the interaction check; a dead robot or a missing owner still ends the
	// call above.
	if (!bForce && Interaction != nullptr && Interaction->bIsInteracting)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner))
	{
		AnimInstance->StopAllMontages(0.f);
	}
	ExpireDamageStimulus(DamageInfo);
	// With health left this is the robot's faint, not its death.
	MakeHimDead(DamageInfo);
	if (IsDead())
	{
		// A robot that may not rise died of it.
		return;
	}
	// Set only after MakeHimDead, which reads the old value: a first faint may play a montage,
	// while a robot already fainted goes straight into the ragdoll.
	bIsFainted = true;
	// Stops the chain from draining in TryToGetUp until BlendArise starts the get-up montage.
	bInPostFaintState = false;
	if (UGameplayComponent* Gameplay = Owner->FindComponentByClass<UGameplayComponent>())
	{
		// EndFaintPose sets this back to 1 when the robot stands.
		Gameplay->ThreatMultiplier = 0.f;
	}
}

void UOblivaxHealthComponent::MakeHimDead(FDamageInfo& Info)
{
	// Kept so that ApplyRagdollToMeshes can later judge whether the last hit fells a rising robot.
	LastHitDamage = Info;
	UWorld* World = GetWorld();
	// Real death needs health at zero or resurrection switched off. With 300 health left and
	// bCanResurrect set, the code below runs instead.
	if (Health <= 0.f || !bCanResurrect)
	{
		bIsFainted = false;
		if (EyesMaterialInstance != nullptr)
		{
			EyesMaterialInstance->SetScalarParameterValue(TEXT("Glow"), 1.f);
			if (LODMaterialInstance != nullptr)
			{
				LODMaterialInstance->SetScalarParameterValue(TEXT("Power"), 0.f);
			}
		}
		if (World != nullptr)
		{
			// AriseTimer does not check health, so a timer left running could start a get-up on a
			// dead body.
			World->GetTimerManager().ClearTimer(AriseTimerHandle);
		}
		Super::MakeHimDead(Info);
		return;
	}

	AActor* Owner = GetOwner();
	APawn* Pawn = Cast<APawn>(Owner);
	ABaseAIController* Controller = Pawn != nullptr ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	if (const AActor* Causer = Info.DamageCauser.Get(); Controller != nullptr && Causer != nullptr)
	{
		Controller->LastDamageCauserLocation = Causer->GetActorLocation();
	}
	if (Pawn != nullptr)
	{
		OnFainted.Broadcast(Pawn);
	}
	// A fall is not a death: nothing may tidy the body away.
	bRunAfterDeadActions = false;
	// Needs a radial origin plus one of two signs of force: a non-point hit at the zombie
	// threshold, or a radial strength above its own limit. Such a blast skips the faint montage.
	const bool bStrongBlast = !RadialOrigin.IsZero()
		&& ((!Info.bPointDamage && Info.Damage >= ExplosiveDamageZombieThreshold) || RadialStrength > RadialImpulseRagdollThreshold);
	if (bStrongBlast || bIsFainted)
	{
		ActivateRagdoll(FVector::ZeroVector, NAME_None);
	}
	else
	{
		FaintWithRandomMontage();
	}
	if (UCapsuleComponent* Capsule = OwnerCapsule.Get())
	{
		// Stays off while the robot lies; AriseTimer turns queries back on.
		Capsule->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
	if (!bDeactivationBroadcast && Owner != nullptr)
	{
		// Raised before the broadcast, so a listener that causes another faint cannot trigger a
		// second one. OnAriseMontageEnded lowers it for the next faint.
		bDeactivationBroadcast = true;
		if (UGameplayComponent* Gameplay = Owner->FindComponentByClass<UGameplayComponent>())
		{
			Gameplay->BroadcastOnDeactivate(Pawn, EDeactivationReason::NotSpecified);
		}
	}
}

void UOblivaxHealthComponent::FaintWithRandomMontage()
{
	AActor* Owner = GetOwner();
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner))
	{
		AnimInstance->StopAllMontages(0.f);
	}
	UAnimMontage* Montage = nullptr;
	if (FaintAnims.Num() > 0)
	{
		// The random value can be exactly 1, which would point one past the end. With three
		// montages, 0.5 gives index 1, and 1.0 gives 3, which is held to 2.
		const uint8 Index = uint8(FMath::Min(int32(FMath::FRand() * float(FaintAnims.Num())), FaintAnims.Num() - 1));
		Montage = FaintAnims[Index];
	}
	UWorld* World = GetWorld();
	// An empty list and an empty entry in the list both end here.
	if (Montage == nullptr || World == nullptr)
	{
		ActivateRagdollLastDamage();
		return;
	}
	const float Length = UPawnFunctionLibrary::PlayAnimMontage(Owner, Montage, 1.f);
	// The ragdoll takes over as the montage begins to blend out, before the pose can drift back to
	// standing. A montage of 2 s with a blend of 0.25 s falls after 1.75 s.
	const float UntilRagdoll = FMath::Max(Length - Montage->BlendOut.GetBlendTime(), 0.f);
	FTimerDelegate Fall;
	// Bound weakly, so the timer does not call into a component that has been destroyed.
	Fall.BindWeakLambda(this, [this]() { ActivateRagdoll(FVector::ZeroVector, NAME_None); });
	if (UntilRagdoll > 0.f)
	{
		World->GetTimerManager().SetTimer(FaintRagdollTimer, Fall, UntilRagdoll, false);
	}
	else
	{
		// A timer set with a zero delay is cleared rather than fired, so the fall is run directly.
		Fall.Execute();
	}
}

void UOblivaxHealthComponent::ApplyRagdollToMeshes(FVector Impulse, FName Bone)
{
	const UWorld* World = GetWorld();
	const float Now = World != nullptr ? World->GetTimeSeconds() : 0.f;
	// A robot hit again while it arises goes back down when the hit would fell it.
	if (Now - LastRagdollImpulseTime > DelayBetweenRagdollImpulses && bIsFainted && bArising && FaintConditionsMet(LastHitDamage))
	{
		// Passed by value, so MakeHimDead can write LastHitDamage again while working from the
		// copy. The new faint comes before the impulse, which then acts on the falling body.
		MakeFainted(LastHitDamage, false);
	}
	Super::ApplyRagdollToMeshes(Impulse, Bone);
}

void UOblivaxHealthComponent::ReportDamageToPerception(APawn* /*InstigatorPawn*/, EWeaponDamageCategory /*DamageCategory*/, FVector /*Location*/)
{
	bDamageReported = true;
}

void UOblivaxHealthComponent::DoDeathStrategy()
{
	if (!bArising)
	{
		Super::DoDeathStrategy();
		return;
	}
	// Killed while arising: straight into the ragdoll, no strategy.
	if (bPlayDeathSound && DeathSounds.Num() > 0 && GetOwner() != nullptr)
	{
		const int32 Index = FMath::Clamp(int32(FMath::FRand() * float(DeathSounds.Num())), 0, DeathSounds.Num() - 1);
		UGameplayStatics::PlaySoundAtLocation(this, DeathSounds[Index], GetOwner()->GetActorLocation());
	}
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
	{
		// A get-up montage already running ends as interrupted, so OnAriseMontageEnded returns
		// early and does not stand the dead robot up.
		AnimInstance->StopAllMontages(0.f);
	}
	ActivateRagdollLastDamage();
}

void UOblivaxHealthComponent::ForceDeath(FVector ForceDeathImpulse, FName BoneToApplyImpulse)
{
	if (IsAlive())
	{
		// With this off MakeHimDead takes its death branch even with health left, and WaitToArise
		// no longer counts.
		bCanResurrect = false;
	}
	Super::ForceDeath(ForceDeathImpulse, BoneToApplyImpulse);
}

// ---- Lying, arising and getting up ----

void UOblivaxHealthComponent::SmoothRagdollBlendOut(float DeltaTime)
{
	// The wait goes first: when it calls AriseTimer directly, the blend takes its first step in
	// the same update.
	WaitToArise(DeltaTime);
	BlendArise(DeltaTime);
}

void UOblivaxHealthComponent::TryToGetUp(float DeltaTime)
{
	UpdateRagdollMotion();
	if (IsFainted() && !bInPostFaintState)
	{
		return;
	}
	// No clearing time clears the chain at once rather than dividing by zero.
	const float Drain = TimeToClearDamageChain > 0.f ? DeltaTime * ChainDamageToFaint / TimeToClearDamageChain : ChainDamageCounter;
	// At the defaults 200 / 10 drains 20 a second, so a chain of 150 is gone after 7.5 s without
	// new hits. The floor at zero keeps a long frame from leaving a negative chain.
	ChainDamageCounter = FMath::Max(0.f, ChainDamageCounter - Drain);
}

void UOblivaxHealthComponent::WaitToArise(float DeltaTime)
{
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	AActor* Owner = GetOwner();
	if (!bIsFainted || bArising || !bCanResurrect || IsAriseTimerActive() || Mesh == nullptr || Owner == nullptr)
	{
		return;
	}
	// A moving body only pauses the count; the time already gathered is kept.
	if (Mesh->GetPhysicsLinearVelocity(GetRagdollBone()).Size() >= MaxSpeedToStartLyingOnFloorCounter)
	{
		return;
	}
	LyingStillTime += DeltaTime;
	if (LyingStillTime <= LyingStillTimeNeeded)
	{
		return;
	}
	LyingStillTime = 0.f;
	// The capsule comes to where the body lies, so the robot stands up there.
	UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Owner->GetRootComponent());
	// Detached first so that moving the actor does not carry the body along; it is attached again
	// once the capsule has arrived.
	Mesh->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	const float HalfHeight = Capsule != nullptr ? Capsule->GetScaledCapsuleHalfHeight() : 0.f;
	// An actor's location is its capsule's centre, hence the half height on top. A mesh at height
	// 10 with a half height of 90 puts the centre at 100.
	Owner->SetActorLocation(Mesh->GetComponentLocation() + FVector(0.0, 0.0, HalfHeight));
	if (USceneComponent* Root = Owner->GetRootComponent())
	{
		Mesh->AttachToComponent(Root, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	}
	Mesh->SetRelativeRotation(FRotator::ZeroRotator);
	// The time spent lying still is part of TimeToArise: at the defaults 6 - 1 leaves 5 s on the
	// timer. Nothing left means rising at once.
	const float Delay = TimeToArise - LyingStillTimeNeeded;
	if (Delay > 0.f)
	{
		GetWorld()->GetTimerManager().SetTimer(AriseTimerHandle, this, &UOblivaxHealthComponent::AriseTimer, Delay, false);
	}
	else
	{
		AriseTimer();
	}
}

void UOblivaxHealthComponent::AriseTimer()
{
	using namespace OblivaxHealthComponentPrivate;
	CacheCapsule();
	AActor* Owner = GetOwner();
	USkeletalMeshComponent* Mesh = OwnerMesh.Get();
	UWorld* World = GetWorld();
	// Without a blend curve the robot stays down.
	if (AriseBlendCurve == nullptr || Owner == nullptr || Mesh == nullptr || World == nullptr)
	{
		return;
	}
	// A zombie shares the normal list; only a crawler has its own.
	const TArray<TObjectPtr<UAnimMontage>>& Source = OblivaxState == EOblivaxState::CRAWLER ? GetUpCrawlerAnimations : GetUpAnimations;
	TArray<UAnimMontage*> Candidates;
	for (UAnimMontage* Montage : Source)
	{
		Candidates.Add(Montage);
	}
	AriseMontage = FindClosestPoseMontage(Candidates);
	// Nothing has changed yet and the robot is still fainted, so WaitToArise begins a new count
	// and the choice is tried again later.
	if (AriseMontage == nullptr)
	{
		return;
	}

	// Where the mesh root must be for the animation's bone 1 to lie where the body's bone 1 lies.
	const FTransform LyingBone1 = Mesh->GetNumBones() > 1 ? Mesh->GetBoneTransform(1) : Mesh->GetComponentTransform();
	FTransform AnimBone1ToRoot = FTransform::Identity;
	const UAnimSequence* Sequence = FirstSequence(AriseMontage);
	const USkeletalMesh* MeshAsset = Mesh->GetSkeletalMeshAsset();
	FBoneContainer Bones;
	if (MeshAsset != nullptr)
	{
		Bones.InitializeToAllBones(MeshAsset);
	}
	if (Sequence != nullptr && Bones.IsValid())
	{
		FCSPose Pose;
		Sequence->GetBonePose(Pose, Bones, GetUpPoseTime);
		// Without two bones the offset stays identity, and the root is placed right at the body's
		// bone 1.
		if (Pose.GetNumBones() >= 2)
		{
			const FTransform Root = Pose.GetComponentSpaceTransform(FCompactPoseBoneIndex(0));
			const FTransform Bone1 = Pose.GetComponentSpaceTransform(FCompactPoseBoneIndex(1));
			AnimBone1ToRoot = Bone1.GetRelativeTransform(Root);
		}
	}
	// Transforms apply left to right: undo the animation's offset from root to bone 1, then go to
	// where the body's bone lies. Ignoring rotation, a bone 20 above the root in the animation and
	// at height 25 in the world puts the root at 5.
	const FTransform RootWorld = AnimBone1ToRoot.Inverse() * LyingBone1;

	// Only the yaw is taken over, so the capsule stands upright however the body is tilted.
	const FRotator TargetRotation(0.0, RootWorld.Rotator().Yaw + GetUpAnimationCustomOffsetRotation.Yaw, 0.0);
	FVector TargetLocation = RootWorld.GetLocation();
	const FVector Start = LyingBone1.GetLocation();
	// The owner is ignored, or the trace could hit the robot itself.
	FCollisionQueryParams Params(SCENE_QUERY_STAT(OblivaxGetUpFloor), false, Owner);
	FHitResult Hit;
	UCapsuleComponent* Capsule = OwnerCapsule.Get();
	if (World->LineTraceSingleByChannel(Hit, Start, Start - FVector(0.0, 0.0, FloorTraceDepth), ECC_WorldStatic, Params) && Hit.bBlockingHit)
	{
		// Lifts the capsule's centre so that its bottom rests on the floor. Without a hit the
		// height worked out from the animation stands.
		const double Raise = Capsule != nullptr ? Capsule->GetUnscaledCapsuleHalfHeight() * Capsule->GetComponentScale().Z : 0.0;
		TargetLocation = Hit.ImpactPoint + FVector(0.0, 0.0, Raise);
	}
	AriseTargetTransform = FTransform(TargetRotation, TargetLocation);

	OnAriseStart.Broadcast();
	// Started almost frozen, so there is a get-up pose to blend towards; BlendArise gives it full
	// speed later.
	UPawnFunctionLibrary::PlayAnimMontage(Owner, AriseMontage, HeldPlayRate);
	if (Capsule != nullptr)
	{
		Capsule->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	}
	Mesh->bBlendPhysics = true;
	Mesh->PutAllRigidBodiesToSleep();
	// Keeps the animation from skipping updates during the blend; EndFaintPose allows it again.
	Mesh->bEnableUpdateRateOptimizations = false;
	// Full physics weight to begin with, so the body does not jump from where it lies; BlendArise
	// then follows the curve.
	Mesh->SetAllBodiesPhysicsBlendWeight(1.f);

	bArising = true;
	bRestoreControlRotation = true;
	bAriseAnimationStarted = false;
	AriseElapsed = GetUpPoseTime;
	// The rising robot needs a whole new chain to fall again, and OnTakeDamage adds nothing to it
	// until the get-up montage runs.
	ChainDamageCounter = 0.f;
}

void UOblivaxHealthComponent::BlendArise(float DeltaTime)
{
	if (!bArising)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = OwnerMesh.Get();
	AriseElapsed += DeltaTime;
	if (AriseElapsed <= AriseBlendTime)
	{
		if (UCapsuleComponent* Capsule = OwnerCapsule.Get())
		{
			// The capsule is put on the target in full at each step; only the weight of the
			// physics pose changes gradually.
			Capsule->SetWorldTransform(AriseTargetTransform);
		}
		if (Mesh != nullptr && AriseBlendCurve != nullptr)
		{
			// With a blend time of 1.5 s, 0.75 s reads the curve at 0.5. A blend time of zero
			// reads its end instead of dividing by zero.
			const float Alpha = AriseBlendTime > 0.f ? AriseElapsed / AriseBlendTime : 1.f;
			Mesh->SetAllBodiesPhysicsBlendWeight(AriseBlendCurve->GetFloatValue(Alpha));
		}
	}
	else if (bRestoreControlRotation)
	{
		const APawn* Pawn = Cast<APawn>(GetOwner());
		if (AController* Controller = Pawn != nullptr ? Pawn->GetController() : nullptr)
		{
			// Done once, on the first step past the blend, so the controller looks the way the
			// robot rose and not the way it fell.
			Controller->SetControlRotation(AriseTargetTransform.Rotator());
		}
		bRestoreControlRotation = false;
		if (Mesh != nullptr)
		{
			Mesh->bBlendPhysics = false;
		}
	}
	UAnimInstance* AnimInstance = Mesh != nullptr ? Mesh->GetAnimInstance() : nullptr;
	// At the defaults the montage starts at 0.8 s, while the blend still runs until 1.5 s, so the
	// two overlap.
	if (AriseElapsed >= TimeToStartAriseAnimation && !bAriseAnimationStarted && AnimInstance != nullptr)
	{
		AnimInstance->Montage_SetPlayRate(AriseMontage, 1.f);
		AriseMontageEndedDelegate.BindUObject(this, &UOblivaxHealthComponent::OnAriseMontageEnded);
		// The end delegate belongs to the playing montage, so it can be set only while that
		// montage is active.
		AnimInstance->Montage_SetEndDelegate(AriseMontageEndedDelegate, AriseMontage);
		bAriseAnimationStarted = true;
		// From here on the robot is on its way up: the chain may grow and drain again.
		bInPostFaintState = true;
	}
}

void UOblivaxHealthComponent::OnAriseMontageEnded(UAnimMontage* /*Montage*/, bool bInterrupted)
{
	// An interrupted get-up, such as one stopped by a new faint or by death, must not put the
	// robot back on its feet.
	if (bInterrupted)
	{
		return;
	}
	// Listeners run before EndFaintPose, so they still find the robot fainted and arising.
	OnArise.Broadcast();
	EndFaintPose();
	AActor* Owner = GetOwner();
	if (USkeletalMeshComponent* Mesh = OwnerMesh.Get(); Mesh != nullptr && Owner != nullptr)
	{
		// The mesh's yaw is read before the actor turns, and the two lines together keep its
		// facing. A mesh at 30 turns the actor to 120, and -90 relative to that is 30 again.
		Owner->SetActorRotation(FRotator(0.0, Mesh->GetComponentRotation().Yaw + 90.0, 0.0));
		Mesh->SetRelativeRotation(FRotator(0.0, -90.0, 0.0));
	}
	if (UBaseMovementComponent* Movement = GetComponentByNameOrClass<UBaseMovementComponent>(Owner))
	{
		// A push stored up during the faint would otherwise move the robot once it stands.
		Movement->ClearPendingImpulse();
	}
	bDeactivationBroadcast = false;
	const APawn* Pawn = Cast<APawn>(Owner);
	if (ABaseAIController* Controller = Pawn != nullptr ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
	{
		Controller->ActivateLookAround();
	}
}

void UOblivaxHealthComponent::EndFaintPose()
{
	using namespace OblivaxHealthComponentPrivate;
	if (!bIsFainted)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = OwnerMesh.Get();
	// Used when the faint ends without a rise: the mesh is brought to where bone 1 of the body
	// lies. While arising, the capsule has already been placed.
	if (Mesh != nullptr && !bArising && Mesh->GetNumBones() > 1)
	{
		Mesh->SetWorldLocation(Mesh->GetBoneTransform(1).GetLocation());
	}
	if (UAnimInstance* AnimInstance = Mesh != nullptr ? Mesh->GetAnimInstance() : nullptr; AnimInstance != nullptr && AriseMontage != nullptr)
	{
		AnimInstance->Montage_Stop(GetUpStopBlendOut, AriseMontage);
	}
	bArising = false;
	bIsFainted = false;
	// Undoes what MakeHimDead switched off, so that a later real death can be tidied away.
	bRunAfterDeadActions = true;
	bRagdollActive = false;
	if (UGameplayComponent* Gameplay = GetOwner() != nullptr ? GetOwner()->FindComponentByClass<UGameplayComponent>() : nullptr)
	{
		Gameplay->ThreatMultiplier = 1.f;
	}
	if (Mesh != nullptr)
	{
		Mesh->SetEnableGravity(true);
		Mesh->SetAllBodiesSimulatePhysics(false);
		Mesh->SetSimulatePhysics(false);
		Mesh->bBlendPhysics = false;
		Mesh->bEnableUpdateRateOptimizations = true;
		if (BeforeRagdollData.bSaved)
		{
			Mesh->SetCollisionProfileName(BeforeRagdollData.CollisionProfileName);
			// Comes after the profile, because setting a profile also sets its own collision mode
			// and would overwrite this one.
			Mesh->SetCollisionEnabled(BeforeRagdollData.CollisionEnabled);
			Mesh->SetGenerateOverlapEvents(BeforeRagdollData.bGenerateOverlapEvents);
			// Emptied once used, so old collision settings cannot be applied a second time.
			BeforeRagdollData = FBeforeRagdollCollisionData();
		}
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(AriseTimerHandle);
	}
}
