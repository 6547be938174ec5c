/*
 * Chooses a location, publishes a random duration and gives the location to the pawn's main
 * look-at component, all in one ExecuteTask call. The duration goes to the blackboard only and is
 * not passed to the component. Without a look-at component the task fails before it writes
 * anything.
 */
#include "AI/BehaviorTree/BTT_LookAtLocation.h"

#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "GameFramework/Pawn.h"
#include "Math/UnrealMathUtility.h"

UBTT_LookAtLocation::UBTT_LookAtLocation(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The filters limit the editor's choice to key types that fit the vector read and the float
	// write in ExecuteTask.
	BBLocation.AddVectorFilter(this, TEXT("BBLocation"));
	BBLookAtDuration.AddFloatFilter(this, TEXT("BBLookAtDuration"));
}

EBTNodeResult::Type UBTT_LookAtLocation::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(Pawn);
	if (!LookAt)
	{
		return EBTNodeResult::Failed;
	}
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	FVector Location = FVector::ZeroVector;
	if (LocationOption == ELocationOption::ProvidedLocation)
	{
		Location = Blackboard ? Blackboard->GetValueAsVector(BBLocation.SelectedKeyName) : FVector::ZeroVector;
	}
	else if (LocationOption == ELocationOption::RandomLocation && Pawn)
	{
		const FVector Origin = Pawn->GetActorLocation();
		const FVector Forward = Pawn->GetActorForwardVector();
		// Each draw from 0 to 1 becomes a factor from -1 to 1, so the point can lie behind the
		// pawn. With a distance of 500, a forward of (1, 0) and an XFraction of 0.25, X moves by
		// -250 and Y stays.
		const float XFraction = FMath::FRand();
		const float YFraction = FMath::FRand();
		// The point stays at the pawn's own height.
		Location = FVector(Origin.X + (2.f * XFraction - 1.f) * DistanceToRandomPoint * Forward.X,
			Origin.Y + (2.f * YFraction - 1.f) * DistanceToRandomPoint * Forward.Y, Origin.Z);
	}
	// Bounds of 2 and 6 with a draw of 0.5 give 4 seconds; equal bounds give a fixed time.
	const float Duration = static_cast<float>(MinMaxLookAtDuration.X + FMath::FRand() * (MinMaxLookAtDuration.Y - MinMaxLookAtDuration.X));
	if (Blackboard)
	{
		Blackboard->SetValueAsFloat(BBLookAtDuration.SelectedKeyName, Duration);
	}
	LookAt->LookAtLocation(Location, false);
	return EBTNodeResult::Succeeded;
}
