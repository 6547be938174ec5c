#include "Characters/Components/Health/OblivaxHealthComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "TimerManager.h"

UOblivaxHealthComponent::UOblivaxHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MaxHealth = 1000.f;
	bIsFainted = false;
	PrimaryComponentTick.bCanEverTick = true;
}

bool UOblivaxHealthComponent::FaintConditionsMet(const FDamageInfo& DamageInfo) const
{
	return HasFilterPassDamage(DamageInfo.DamageCategory) && ChainDamageCounter >= ChainDamageToFaint;
}

bool UOblivaxHealthComponent::IsAriseTimerActive() const
{
	const UWorld* World = GetWorld();
	return World != nullptr && World->GetTimerManager().IsTimerActive(AriseTimerHandle);
}

void UOblivaxHealthComponent::MakeFainted(FDamageInfo DamageInfo, bool bForce)
{
	AActor* Owner = GetOwner();
	if (!IsAlive() || Owner == nullptr)
	{
		return;
	}
	const UPawnInteractionComponent* Interaction = Owner->FindComponentByClass<UPawnInteractionComponent>();
	if (!bForce && Interaction != nullptr && Interaction->bIsInteracting)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner))
	{
		AnimInstance->StopAllMontages(0.f);
	}
	ExpireDamageStimulus(DamageInfo);
	// The robot's faint is its death as far as health goes; it may arise later.
	MakeHimDead(DamageInfo);
	bIsFainted = true;
	if (UGameplayComponent* Gameplay = Owner->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->ThreatMultiplier = 0.f;
	}
}

void UOblivaxHealthComponent::ApplyRagdollToMeshes(FVector Impulse, FName Bone)
{
	const UWorld* World = GetWorld();
	const float Now = World != nullptr ? World->GetTimeSeconds() : 0.f;
	// A robot hit again while it arises goes back down when the hit would fell it.
	if (Now - LastRagdollImpulseTime > DelayBetweenRagdollImpulses && bIsFainted && bArising && FaintConditionsMet(LastHitDamage))
	{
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
		AnimInstance->StopAllMontages(0.f);
	}
	ActivateRagdollLastDamage();
}

void UOblivaxHealthComponent::ForceDeath(FVector ForceDeathImpulse, FName BoneToApplyImpulse)
{
	if (IsAlive())
	{
		bCanResurrect = false;
	}
	Super::ForceDeath(ForceDeathImpulse, BoneToApplyImpulse);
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
	UWorld* World = GetWorld() ? GetWorld() : (Owner ? Owner->GetWorld() : nullptr);
	if (World && World->GetTimerManager().TimerExists(ExtraTimer))
	{
		World->GetTimerManager().ClearTimer(ExtraTimer);
	}
	ExtraTimer.Invalidate();
	Super::OnUnregister();
}

void UOblivaxHealthComponent::SmoothRagdollBlendOut(float DeltaTime)
{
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
	Mesh->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	const float HalfHeight = Capsule != nullptr ? Capsule->GetScaledCapsuleHalfHeight() : 0.f;
	Owner->SetActorLocation(Mesh->GetComponentLocation() + FVector(0.0, 0.0, HalfHeight));
	if (USceneComponent* Root = Owner->GetRootComponent())
	{
		Mesh->AttachToComponent(Root, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	}
	Mesh->SetRelativeRotation(FRotator::ZeroRotator);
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
	AActor* Owner = GetOwner();
	bArising = true;
	bAriseAnimationStarted = false;
	AriseElapsed = 0.f;
	const TArray<TObjectPtr<UAnimMontage>>& Candidates = OblivaxState == EOblivaxState::CRAWLER && GetUpCrawlerAnimations.Num() > 0 ? GetUpCrawlerAnimations : GetUpAnimations;
	AriseMontage = Candidates.Num() > 0 ? Candidates[FMath::RandHelper(Candidates.Num())] : nullptr;
	if (Owner != nullptr)
	{
		// Standing: the mesh back in its place under the capsule.
		const FTransform Relative((InitialMeshRelativeRotation + GetUpAnimationCustomOffsetRotation).Quaternion(), InitialMeshRelativeLocation);
		AriseTargetTransform = Relative * Owner->GetActorTransform();
		AriseControlRotation = Owner->GetActorRotation();
	}
	bRestoreControlRotation = true;
	OnAriseStart.Broadcast();
}

void UOblivaxHealthComponent::BlendArise(float DeltaTime)
{
	if (!bArising)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	AriseElapsed += DeltaTime;
	if (AriseElapsed <= AriseBlendTime)
	{
		if (Mesh != nullptr)
		{
			Mesh->SetWorldTransform(AriseTargetTransform);
			const float Alpha = AriseBlendTime > 0.f ? AriseElapsed / AriseBlendTime : 1.f;
			// Without a curve the body goes over from physics to animation evenly.
			Mesh->SetPhysicsBlendWeight(AriseBlendCurve != nullptr ? AriseBlendCurve->GetFloatValue(Alpha) : 1.f - Alpha);
		}
	}
	else if (bRestoreControlRotation)
	{
		const APawn* Pawn = Cast<APawn>(GetOwner());
		if (AController* Controller = Pawn != nullptr ? Pawn->GetController() : nullptr)
		{
			Controller->SetControlRotation(AriseControlRotation);
		}
		bRestoreControlRotation = false;
		if (Mesh != nullptr)
		{
			Mesh->SetAllBodiesSimulatePhysics(false);
		}
	}
	UAnimInstance* AnimInstance = Mesh != nullptr ? Mesh->GetAnimInstance() : nullptr;
	if (AriseElapsed >= TimeToStartAriseAnimation && !bAriseAnimationStarted && AnimInstance != nullptr)
	{
		AnimInstance->Montage_Play(AriseMontage, 1.f);
		AriseMontageEndedDelegate.BindUObject(this, &UOblivaxHealthComponent::OnAriseMontageEnded);
		AnimInstance->Montage_SetEndDelegate(AriseMontageEndedDelegate, AriseMontage);
		bAriseAnimationStarted = true;
	}
}

void UOblivaxHealthComponent::OnAriseMontageEnded(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	bArising = false;
	bAriseAnimationStarted = false;
	AriseMontage = nullptr;
	OnArise.Broadcast();
}
