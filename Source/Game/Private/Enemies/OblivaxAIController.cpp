#include "Enemies/OblivaxAIController.h"

#include "AI/InvestigationPointManager.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/BaseCharacter.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Throwing/ThrowerComponent.h"

namespace OblivaxAIControllerPrivate
{
const double SemiCoverStep = 70.0;
const FName GrenadeSocket(TEXT("GrenadeSocket"));
}

AOblivaxAIController::AOblivaxAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InvestigationPointManager = CreateDefaultSubobject<UInvestigationPointManager>(TEXT("InvestigationPointManager"));
}

bool AOblivaxAIController::IsLineToTargetFree(const FVector& Point) const
{
	using namespace OblivaxAIControllerPrivate;
	const AActor* Target = GetTargetCharacter();
	const APawn* Pawn = GetPawn();
	if (Target == nullptr || Pawn == nullptr)
	{
		return false;
	}
	FVector Offset = FVector::ZeroVector;
	const ABaseCharacter* Character = Cast<ABaseCharacter>(Pawn);
	if (const USkeletalMeshComponent* Mesh = Character ? Character->GetCharacterMesh() : nullptr)
	{
		Offset = Mesh->GetSocketLocation(GrenadeSocket) - Pawn->GetActorLocation();
	}
	const FVector Start = Point + Offset;
	const FVector End = (Start + Target->GetActorLocation()) * 0.5;
	FCollisionQueryParams Params(TEXT("SemiCoverLine"), false, Pawn);
	FHitResult Hit;
	return !GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params);
}

FVector AOblivaxAIController::FindSemiCoverLocation(FVector Location) const
{
	using namespace OblivaxAIControllerPrivate;
	const APawn* Pawn = GetPawn();
	if (Pawn == nullptr)
	{
		return Location;
	}
	const FVector PawnLocation = Pawn->GetActorLocation();
	const double Distance = FVector::Dist(PawnLocation, Location);
	// The pawn on the place: there is no direction to step in.
	if (Distance <= 1e-4)
	{
		return Location;
	}
	const FVector Step = (PawnLocation - Location) * (SemiCoverStep / Distance);
	const FVector Middle = Location + (PawnLocation - Location) * 0.5;
	FVector Point = (IsLineToTargetFree(Middle) ? Location : Middle) + Step;
	const double HalfWay = Distance * 0.5;
	double Walked = 0.0;
	while (Walked < HalfWay && !IsLineToTargetFree(Point))
	{
		Point += Step;
		Walked += SemiCoverStep;
	}
	return Point;
}

void AOblivaxAIController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// Bound to this controller weakly: a thrower outliving it calls nothing.
	if (UThrowerComponent* Thrower = InPawn ? InPawn->FindComponentByClass<UThrowerComponent>() : nullptr)
	{
		Thrower->ThrowFailedDelegate.BindUObject(this, &AOblivaxAIController::OnThrowFailed);
		Thrower->ThrowFinishedDelegate.BindUObject(this, &AOblivaxAIController::OnThrowFinished);
	}
}

void AOblivaxAIController::OnThrowFailed()
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("IsThrowFailedAndWait"), true);
	}
}

void AOblivaxAIController::OnThrowFinished()
{
	MoveBackIfNeeded();
}
