#include "AI/BehaviorTree/BTT_LookAtLocation.h"

#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "GameFramework/Pawn.h"
#include "Math/UnrealMathUtility.h"

namespace BTTLookAtLocationPrivate
{
// A fraction from fifteen random bits.
float RandomFraction()
{
	return static_cast<float>(FMath::Rand() & 0x7FFF) / 32767.f;
}
}

UBTT_LookAtLocation::UBTT_LookAtLocation(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	BBLocation.AddVectorFilter(this, TEXT("BBLocation"));
	BBLookAtDuration.AddFloatFilter(this, TEXT("BBLookAtDuration"));
}

EBTNodeResult::Type UBTT_LookAtLocation::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	using namespace BTTLookAtLocationPrivate;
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
		const float XFraction = RandomFraction();
		const float YFraction = RandomFraction();
		// The point stays at the pawn's own height.
		Location = FVector(Origin.X + (2.f * XFraction - 1.f) * DistanceToRandomPoint * Forward.X,
			Origin.Y + (2.f * YFraction - 1.f) * DistanceToRandomPoint * Forward.Y, Origin.Z);
	}
	const float Duration = static_cast<float>(MinMaxLookAtDuration.X + RandomFraction() * (MinMaxLookAtDuration.Y - MinMaxLookAtDuration.X));
	if (Blackboard)
	{
		Blackboard->SetValueAsFloat(BBLookAtDuration.SelectedKeyName, Duration);
	}
	LookAt->LookAtLocation(Location, false);
	return EBTNodeResult::Succeeded;
}
