/*
 * Steers the two searchlights, fills the flight keys of the blackboard and plays dodges one at a
 * time. The lights are governed by shared flags: locked on the target, following the scan, or
 * scanning. Calls that aim them elsewhere release the lock first. Dodges form a small loop in
 * which SetDodgeState starts or queues one and OnDodgeEnded starts the queued one.
 */
#include "Enemies/SkarnAerialController.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/Perception/SkarnAerialSensesControlComponent.h"
#include "AI/Perception/SkarnAerialTargetsComponent.h"
#include "AI/SkarnAerialAlertComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Enemies/SkarnAerial.h"
#include "Enemies/SkarnAerialLookAtControlComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Components/LightComponent.h"
#include "GameFramework/Pawn.h"

// The replacements are matched by name, so each text must equal the name under which the base
// constructor creates that component, and each class must derive from the one created there.
ASkarnAerialController::ASkarnAerialController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<USkarnAerialTargetsComponent>(TEXT("AITargetsComponent"))
				.SetDefaultSubobjectClass<USkarnAerialLookAtControlComponent>(TEXT("AILookAtControlComponent"))
				.SetDefaultSubobjectClass<USkarnAerialSensesControlComponent>(TEXT("AISensesControlComponent"))
				.SetDefaultSubobjectClass<USkarnAerialAlertComponent>(TEXT("AIAlertComponent")))
{
}

void ASkarnAerialController::Activate()
{
	ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
	// Not yet alerted: the lights stay on the target; later states keep them as they are.
	if (AIStateComponent && uint8(AIStateComponent->AIState) <= uint8(EAIState::INTRIGUED))
	{
		SetLightsLockedOnTarget(true);
	}
	Super::Activate();
}

void ASkarnAerialController::Deactivate(EDeactivationReason DeactivationReason)
{
	if (CurrentDodgeMontage)
	{
		UPawnFunctionLibrary::StopAnimMontage(GetPawn(), CurrentDodgeMontage);
		CurrentDodgeMontage = nullptr;
	}
	// The stopped montage can still report its end to OnDodgeEnded, which would start a queued
	// dodge on a switched-off machine if this flag stayed set.
	bDodgePending = false;
	SetLightsLockedOnTarget(false);
	Super::Deactivate(DeactivationReason);
}

// Locking also switches on every light component of the pawn, not just the searchlights. Unlocking
// changes the flag alone and leaves the lights lit.
void ASkarnAerialController::SetLightsLockedOnTarget(bool bLocked)
{
	bLightsLockedOnTarget = bLocked;
	if (!bLocked || !GetPawn())
	{
		return;
	}
	TArray<ULightComponent*> Lights;
	GetPawn()->GetComponents<ULightComponent>(Lights);
	for (ULightComponent* Light : Lights)
	{
		Light->SetVisibility(true);
	}
}

void ASkarnAerialController::BeginPlay()
{
	if (Cast<ASkarnAerial>(GetPawn()))
	{
		SetLightsLockedOnTarget(true);
	}
	Super::BeginPlay();
}

void ASkarnAerialController::AssignBlackboardValues(APawn* InPawn)
{
	Super::AssignBlackboardValues(InPawn);
	const ASkarnAerial* Aerial = Cast<ASkarnAerial>(InPawn);
	if (!Aerial)
	{
		return;
	}
	// Taken before the world and blackboard are checked, so the location is kept even when no keys
	// can be written.
	SpawnLocation = Aerial->GetActorLocation();
	const UWorld* World = GetWorld();
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (!World || !World->IsGameWorld() || !Board)
	{
		return;
	}
	const FSkarnAerialProperties& Params = Aerial->SkarnAerialParams;
	Board->SetValueAsFloat(TEXT("CircleRadius1"), Params.CircleRadius1);
	Board->SetValueAsFloat(TEXT("CircleRadius2"), Params.CircleRadius2);
	Board->SetValueAsFloat(TEXT("FlyingHeight"), Params.FlyingHeightAbsolute);
	Board->SetValueAsFloat(TEXT("FlyingHeightVariation"), Params.FlyingHeightVariation);
}

void ASkarnAerialController::LookAtLights(FVector Location)
{
	// Ends the following of the scan, which also makes CanScan false. LookAtLightsLocation leaves
	// this flag alone, so it can move the lights without ending the scan.
	bLightsFollowScanning = false;
	LookAtLightsLocation(Location);
}

void ASkarnAerialController::LookAtLightsLocation(const FVector& Location)
{
	SetLightsLockedOnTarget(false);
	const ASkarnAerial* Aerial = Cast<ASkarnAerial>(GetPawn());
	if (!Aerial)
	{
		return;
	}
	for (ULookAtComponent* Light : {Aerial->LookAtLightLComponent.Get(), Aerial->LookAtLightRComponent.Get()})
	{
		if (Light)
		{
			Light->LookAtLocation(Location, false);
		}
	}
}

void ASkarnAerialController::LookAtTargetLights(AActor* Target)
{
	// No target means going back to the lock, not switching the lights off; the scan flag stays as
	// it was.
	if (!Target)
	{
		SetLightsLockedOnTarget(true);
		return;
	}
	bLightsFollowScanning = false;
	SetLightsLockedOnTarget(false);
	if (const ASkarnAerial* Aerial = Cast<ASkarnAerial>(GetPawn()))
	{
		for (ULookAtComponent* Light : {Aerial->LookAtLightLComponent.Get(), Aerial->LookAtLightRComponent.Get()})
		{
			if (Light)
			{
				Light->LookAtTarget(Target);
			}
		}
	}
}

void ASkarnAerialController::ResetLightsLookAt(bool bStartScanning)
{
	// Starting a scan only raises the flag and does not turn the lights. A plain reset is skipped
	// while a scan or the lock owns them.
	if (bStartScanning)
	{
		bScanning = true;
		return;
	}
	const ASkarnAerial* Aerial = Cast<ASkarnAerial>(GetPawn());
	if (!Aerial || bScanning || bLightsLockedOnTarget)
	{
		return;
	}
	for (ULookAtComponent* Light : {Aerial->LookAtLightLComponent.Get(), Aerial->LookAtLightRComponent.Get()})
	{
		if (Light)
		{
			Light->ResetLookAt(true);
		}
	}
}

float ASkarnAerialController::GetMinVisualAttentionToAbortScanning() const
{
	const ASkarnAerial* Aerial = Cast<ASkarnAerial>(GetPawn());
	return Aerial ? Aerial->SkarnAerialParams.MinVisualAttentionToAbortScaning : -1.f;
}

bool ASkarnAerialController::CanScan() const
{
	const EStance Stance = AIParams.Stance;
	const bool bShootingEnabled = AIShootingControlComponent && AIShootingControlComponent->IsShootingEnabled();
	// A missing shooting component counts as not shooting, so it does not prevent a scan.
	return bLightsFollowScanning && Stance != EStance::CARELESS && Stance != EStance::SAFE && IsActive() && !bShootingEnabled;
}

// False is ignored and does not cut a running dodge short. Several requests during one montage
// leave a single dodge queued, because the flag does not count them.
void ASkarnAerialController::SetDodgeState(bool bState)
{
	if (!bState)
	{
		return;
	}
	if (CurrentDodgeMontage)
	{
		// Once this one ends.
		bDodgePending = true;
		return;
	}
	StartDodge();
}

void ASkarnAerialController::StartDodge()
{
	ASkarnAerial* Aerial = Cast<ASkarnAerial>(GetPawn());
	if (!Aerial || Aerial->SkarnAerialParams.DodgeAnims.IsEmpty())
	{
		return;
	}
	const TArray<TObjectPtr<UAnimMontage>>& Dodges = Aerial->SkarnAerialParams.DodgeAnims;
	const float Fraction = FMath::FRand();
	// With four montages a fraction of 0.6 gives 2.4 and so index 2. The cap covers a fraction of
	// exactly 1, which would give 4, one past the end.
	UAnimMontage* Dodge = Dodges[FMath::Min(int32(Fraction * float(Dodges.Num())), Dodges.Num() - 1)];
	if (!Dodge)
	{
		return;
	}
	const float Length = UPawnFunctionLibrary::PlayAnimMontage(Aerial, Dodge, 1.f);
	CurrentDodgeMontage = Dodge;
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsFloat(TEXT("DodgeTime"), Length);
	}
	USkeletalMeshComponent* Mesh = Aerial->FindComponentByClass<USkeletalMeshComponent>();
	if (UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr)
	{
		FOnMontageEnded Ended = FOnMontageEnded::CreateUObject(this, &ASkarnAerialController::OnDodgeEnded);
		// The end delegate attaches to the running instance of the montage, so this has to come
		// after the play call.
		Anim->Montage_SetEndDelegate(Ended, Dodge);
	}
	bDodgePending = false;
}

void ASkarnAerialController::OnDodgeEnded(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	// Cleared before the next start, because StartDodge stores the new montage here and clearing
	// afterwards would erase it.
	CurrentDodgeMontage = nullptr;
	if (bDodgePending)
	{
		StartDodge();
	}
}
