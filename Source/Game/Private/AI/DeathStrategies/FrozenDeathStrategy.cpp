/*
 * Freezes the pawn in place and puts a statue actor in charge of what happens to it next.
 * StartDeathProcedure prepares mesh, overlay and mode and sets phase 1; the first tick spawns the
 * effect and the statue and moves to phase 2, which runs the freezing clock and then ends the
 * strategy. In montage mode the pawn plays part of a freezing montage at full speed and then
 * stops; otherwise its own time is slowed down to zero. Both modes share FreezingDuration and the
 * ice overlay.
 */
#include "AI/DeathStrategies/FrozenDeathStrategy.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Curves/CurveFloat.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "GeometryCollection.h"
#include "Interaction/FrozenActor.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "Weapons/Damage/MyDamageType.h"

UFrozenDeathStrategy::UFrozenDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsTickable = true;
}

bool UFrozenDeathStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo)
{
	if (!Super::CheckIfCanExecuteDeathStrategy_Implementation(InPawn, DamageInfo))
	{
		return false;
	}
	// An unset FrozenDamageType, or one outside UMyDamageType, turns this death off altogether.
	if (FrozenDamageType == nullptr || !FrozenDamageType->IsChildOf(UMyDamageType::StaticClass()))
	{
		return false;
	}
	return DamageInfo.DamageType != nullptr && DamageInfo.DamageType->GetClass()->IsChildOf(FrozenDamageType.Get());
}

void UFrozenDeathStrategy::StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo)
{
	bFreezingDone = false;
	FreezeElapsedTime = 0.f;
	AActor* Causer = DamageInfo.DamageCauser.Get();
	FreezeDamageCauser = IsValid(Causer) ? Causer : nullptr;
	Pawn = InPawn;
	HealthComponent = Cast<UAiHealthComponent>(InHealthComponent);
	ALSComponent = GetComponentByNameOrClass<UALSComponent>(InPawn);
	MainMesh = UPawnFunctionLibrary::GetMainMesh(InPawn);

	// When no merged mesh is made, the pawn keeps its mesh and its collision profile.
	if (USkeletalMesh* Merged = UGlobalFunctionLibrary::CreateMergedMesh(InPawn, MainMesh, true))
	{
		MainMesh->SetSkinnedAssetAndUpdate(Merged, true);
		if (!FrozenCollisionProfileName.IsNone())
		{
			MainMesh->SetCollisionProfileName(FrozenCollisionProfileName, true);
		}
	}
	UMaterialInterface* Overlay = GetIfLoaded(FreezingOverlayMaterial);
	if (Overlay != nullptr && MainMesh != nullptr)
	{
		// The pawn gets its own material instance because TickStrategy changes the ice parameter
		// on it over time.
		OverlayDynamicMaterial = UMaterialInstanceDynamic::Create(Overlay, InPawn);
		MainMesh->SetOverlayMaterial(OverlayDynamicMaterial);
	}
	const bool bDown = HealthComponent != nullptr && (HealthComponent->IsFainted() || HealthComponent->IsGettingUp());
	const bool bInAir = ALSComponent != nullptr && ALSComponent->EMovementState == EALS_MovementState::InAir;
	// A fainted, rising or airborne pawn gets no montage. It is slowed to a stop instead, and
	// SpawnFrozenActor asks the statue to shatter it.
	if (bDown || bInAir)
	{
		bMontageMode = false;
	}
	else
	{
		bMontageMode = true;
		PlayFreezingMontage();
	}
	// The effect and the statue wait for the first tick.
	FreezePhase = 1;
}

void UFrozenDeathStrategy::PlayFreezingMontage()
{
	const FFreezeVisualElements* Custom = FindForPawnClass(CustomMontagesForAIType, Pawn);
	// A class entry replaces the defaults completely, so an entry with an empty collection does
	// not fall back to DefaultFreezingMontages.
	const TArray<FFreezeMontageAndRest>& List = Custom != nullptr ? Custom->Collection : DefaultFreezingMontages;
	const FFreezeMontageAndRest* Picked = PickRandom(List);
	if (Picked == nullptr)
	{
		return;
	}
	// Stored before the animation checks, so the statue still gets matching geometry when the
	// montage cannot play.
	SelectedRestCollection = Picked->RestCollection;
	UAnimInstance* Anim = MainMesh != nullptr ? MainMesh->GetAnimInstance() : nullptr;
	if (Anim == nullptr || Picked->Montage == nullptr)
	{
		return;
	}
	Anim->StopAllMontages(0.f);
	const float Duration = Anim->Montage_Play(Picked->Montage, 1.f, EMontagePlayReturnType::Duration, 0.f, true);
	// PercentageOfMontageToPlay is used as a fraction: a 2 s montage with 0.5 freezes after 1 s. A
	// montage that fails to start returns 0, and the pawn then freezes on the first phase 2 tick
	// in which time passes.
	FreezingDuration = Duration * PercentageOfMontageToPlay;
}

void UFrozenDeathStrategy::SpawnFrozenActor()
{
	UClass* StatueClass = FrozenActorClass.Get();
	UWorld* World = Pawn != nullptr ? Pawn->GetWorld() : nullptr;
	if (StatueClass == nullptr || !StatueClass->IsChildOf(AFrozenActor::StaticClass()) || World == nullptr)
	{
		return;
	}
	const FTransform Transform(Pawn->GetActorRotation(), Pawn->GetActorLocation(), FVector(1.0));
	AFrozenActor* Statue = World->SpawnActorDeferred<AFrozenActor>(StatueClass, Transform);
	if (Statue == nullptr)
	{
		return;
	}
	// The statue's geometry must be in place before its components register.
	Statue->SetRestCollection(SelectedRestCollection);
	Statue->FinishSpawning(Transform);
	// Gameplay code can run inside FinishSpawning and destroy the statue, so it is tested again
	// before anything is bound to it.
	if (!IsValid(Statue))
	{
		return;
	}
	// From here the statue hears of hits, damage, end of play and deactivation through the pawn's
	// own events.
	Pawn->OnActorHit.AddUniqueDynamic(Statue, &AFrozenActor::OnActorHit);
	Pawn->OnTakePointDamage.AddUniqueDynamic(Statue, &AFrozenActor::OnTakePointDamage);
	Pawn->OnTakeAnyDamage.AddUniqueDynamic(Statue, &AFrozenActor::OnTakeDamage);
	Pawn->OnEndPlay.AddUniqueDynamic(Statue, &AFrozenActor::OnFrozenPawnEndPlay);
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(Pawn))
	{
		Activation->OnDeactivatedOwner.AddUniqueDynamic(Statue, &AFrozenActor::OnFrozenPawnDeactivated);
	}
	// Relies on TickStrategy having spawned the effect first; it is null when there is no effect.
	Statue->SetFreezingEffect(FreezingEffectComponent);
	if (!bMontageMode)
	{
		// The owner is set before the shatter request, since the owner is what the request names.
		Statue->SetOwner(Pawn);
		Statue->ShatterOwnerNextTick();
	}
}

void UFrozenDeathStrategy::TickStrategy(float /*DeltaTime*/)
{
	if (!bIsRunning || Pawn == nullptr)
	{
		return;
	}
	UWorld* World = Pawn->GetWorld();
	// The world's frame time is not scaled by the pawn's CustomTimeDilation, so the freezing clock
	// keeps its pace while the pawn slows down.
	const float FrameTime = World != nullptr ? World->GetDeltaSeconds() : 0.f;
	if (FreezePhase == 1)
	{
		UNiagaraSystem* Effect = GetIfLoaded(FreezingNiagaraEffect);
		if (Effect != nullptr && MainMesh != nullptr)
		{
			FreezingEffectComponent = UNiagaraFunctionLibrary::SpawnSystemAttached(Effect, MainMesh, NAME_None, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0),
				EAttachLocation::SnapToTargetIncludingScale, true, ENCPoolMethod::AutoRelease, true, true);
			if (FreezingEffectComponent != nullptr && FreezeDamageCauser != nullptr)
			{
				FreezingEffectComponent->SetVectorParameter(FName(TEXT("ImpactPosition")), FreezeDamageCauser->GetActorLocation());
			}
		}
		SpawnFrozenActor();
		FreezePhase = 2;
		return;
	}
	if (FreezePhase != 2)
	{
		return;
	}
	// Set by an earlier tick, so the pawn has already been brought to a standstill when the
	// strategy ends.
	if (bFreezingDone)
	{
		if (MainMesh != nullptr)
		{
			MainMesh->bPauseAnims = true;
		}
		if (HealthComponent != nullptr)
		{
			// Keeps a later forced death from turning the frozen body into a ragdoll.
			HealthComponent->bActivateRagdollOnForceDeath = false;
			HealthComponent->bCanBeFainted = false;
		}
		Finalize();
	}
	FreezeElapsedTime += FrameTime;
	if (FreezeElapsedTime > FreezingDuration)
	{
		Pawn->CustomTimeDilation = 0.f;
		bFreezingDone = true;
	}
	else if (!bMontageMode)
	{
		float T = 0.f;
		// A duration of practically zero would break the division, so the share becomes a plain
		// yes or no.
		if (FMath::Abs(FreezingDuration) <= 1e-8f)
		{
			T = FreezingDuration <= FreezeElapsedTime ? 1.f : 0.f;
		}
		else
		{
			T = FreezeElapsedTime / FreezingDuration;
		}
		T = FMath::Clamp(T, 0.f, 1.f);
		if (FreezingCurve != nullptr)
		{
			T = FreezingCurve->GetFloatValue(T);
		}
		// With a duration of 2 s and 0.5 s elapsed, T is 0.25 and the pawn runs at 0.75 of its
		// speed, unless FreezingCurve reshapes T.
		Pawn->CustomTimeDilation = 1.f - T;
	}
	if (OverlayDynamicMaterial != nullptr)
	{
		// Unlike T this share is not clamped: 2.2 s elapsed of 2 s gives 1.1. It drives the
		// overlay in both modes.
		const float Share = FreezingDuration == 0.f ? 1.f : FreezeElapsedTime / FreezingDuration;
		OverlayDynamicMaterial->SetScalarParameterValue(IceParameterName, Share * MaterialFreezingEffectSpeed);
	}
}
