/*
 * Keeps a gunner attached to the turret until something releases him or he dies. Doors release him
 * through their events, while Tick tests the player's distance and angle. ReleaseGunner and
 * OnGunnerLost both clear Gunner and bGunnerAssigned, which ends the tests in Tick, but only the
 * gunner's death deactivates the controller.
 */
#include "Enemies/Machines/EnemyTurretWithGunnerController.h"

#include "Characters/Components/AI/LookAtWithGunnerComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "Interaction/BreachableComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"
#include "Kismet/GameplayStatics.h"

AEnemyTurretWithGunnerController::AEnemyTurretWithGunnerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void AEnemyTurretWithGunnerController::ReleaseGunner()
{
	APawn* Released = Gunner;
	if (!Released)
	{
		return;
	}
	// Cleared before the rest, so a second trigger, such as a door opened after the player came
	// close, finds no gunner and returns.
	Gunner = nullptr;
	bGunnerReleased = true;
	bGunnerAssigned = false;
	Released->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	if (UHealthComponent* Health = Released->FindComponentByClass<UHealthComponent>())
	{
		// Once he has left, his death must no longer reach OnGunnerLost, which would switch the
		// turret off.
		Health->OnDeath.RemoveDynamic(this, &AEnemyTurretWithGunnerController::OnGunnerLost);
	}
}

void AEnemyTurretWithGunnerController::OnDoorOpened(AFPPCharacter* /*InPlayer*/)
{
	ReleaseGunner();
}

void AEnemyTurretWithGunnerController::OnDoorBreached(bool /*bBreachedFrontside*/)
{
	ReleaseGunner();
}

void AEnemyTurretWithGunnerController::SetupGunnerReleaseConditions(const TArray<AActor*>& Doors, float Distance)
{
	for (AActor* Door : Doors)
	{
		if (!Door)
		{
			continue;
		}
		if (UInteractiveComponent* Interactive = Door->FindComponentByClass<UInteractiveComponent>())
		{
			// AddUniqueDynamic keeps a door that is listed twice from being bound twice.
			Interactive->OnInteractFPPSuccess.AddUniqueDynamic(this, &AEnemyTurretWithGunnerController::OnDoorOpened);
		}
		if (UBreachableComponent* Breachable = Door->FindComponentByClass<UBreachableComponent>())
		{
			Breachable->OnBreachBegin.AddUniqueDynamic(this, &AEnemyTurretWithGunnerController::OnDoorBreached);
		}
		ReleaseDoors.Add(Door);
	}
	ReleaseDistance = Distance;
	const APawn* Turret = GetPawn();
	if (ULookAtWithGunnerComponent* LookAt = Turret ? Turret->FindComponentByClass<ULookAtWithGunnerComponent>() : nullptr)
	{
		LookAt->OnYawRangeChanged.AddUniqueDynamic(this, &AEnemyTurretWithGunnerController::UpdateGunnerReleaseConditions);
		// Cosines let the yaw test compare against a dot product without computing an angle. A
		// limit of 60 degrees gives 0.5, and so does -60: the sign is lost, so
		// IsPlayerOutsideYawRange has to pick the side itself.
		CosMinYaw = FMath::Cos(LookAt->MinYaw * 0.017453292f);
		CosMaxYaw = FMath::Cos(LookAt->MaxYaw * 0.017453292f);
	}
	PlayerCharacter = UGameplayStatics::GetPlayerCharacter(this, 0);
}

void AEnemyTurretWithGunnerController::UpdateGunnerReleaseConditions(float NewMinYaw, float NewMaxYaw)
{
	CosMinYaw = FMath::Cos(FMath::DegreesToRadians(NewMinYaw));
	CosMaxYaw = FMath::Cos(FMath::DegreesToRadians(NewMaxYaw));
}

bool AEnemyTurretWithGunnerController::IsPlayerOutsideYawRange() const
{
	const APawn* Turret = GetPawn();
	if (!PlayerCharacter || !Turret)
	{
		return false;
	}
	const FTransform& Frame = Turret->GetActorTransform();
	const FVector PlayerLocation = PlayerCharacter->GetActorLocation();
	const FVector Local = Frame.InverseTransformPosition(PlayerLocation);
	// Positive local Y is the turret's right, where the maximum yaw applies. The dot product falls
	// as the angle grows: with a limit of 60 degrees (0.5), a player 70 degrees to the right gives
	// about 0.34 and is outside, one at 45 degrees gives about 0.71 and is inside. Limits still at
	// -2 lie below every dot product, so nobody counts as outside.
	const float Limit = Local.Y > 0.0 ? CosMaxYaw : CosMinYaw;
	const FVector ToPlayer = (PlayerLocation - Turret->GetActorLocation()).GetSafeNormal();
	return FVector::DotProduct(Turret->GetActorForwardVector(), ToPlayer) <= Limit;
}

void AEnemyTurretWithGunnerController::PlaceGunner(APawn* InGunner, const FVector& SnapPoint)
{
	APawn* Turret = GetPawn();
	if (!InGunner || !Turret)
	{
		return;
	}
	// He is moved first and attached second: KeepWorldTransform holds him at the snap point, and
	// from then on he follows the turret.
	InGunner->SetActorLocationAndRotation(Turret->GetActorTransform().TransformPosition(SnapPoint), Turret->GetActorRotation());
	InGunner->AttachToActor(Turret, FAttachmentTransformRules::KeepWorldTransform);
}

void AEnemyTurretWithGunnerController::AssignGunner(APawn* InGunner)
{
	if (!InGunner)
	{
		return;
	}
	Gunner = InGunner;
	bGunnerAssigned = true;
	bGunnerReleased = false;
	if (UHealthComponent* Health = InGunner->FindComponentByClass<UHealthComponent>())
	{
		Health->OnDeath.AddUniqueDynamic(this, &AEnemyTurretWithGunnerController::OnGunnerLost);
	}
}

void AEnemyTurretWithGunnerController::OnGunnerLost(APawn* /*LostGunner*/)
{
	Gunner = nullptr;
	bGunnerAssigned = false;
	Deactivate(EDeactivationReason::NotSpecified);
}

void AEnemyTurretWithGunnerController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const APawn* Turret = GetPawn();
	if (!bGunnerAssigned || !Gunner || !PlayerCharacter || !Turret)
	{
		return;
	}
	// A player at exactly ReleaseDistance is not yet close.
	const bool bPlayerClose = FVector::Dist(PlayerCharacter->GetActorLocation(), Turret->GetActorLocation()) < ReleaseDistance;
	if (bPlayerClose || IsPlayerOutsideYawRange())
	{
		ReleaseGunner();
	}
}
