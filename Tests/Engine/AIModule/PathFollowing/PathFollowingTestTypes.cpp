/*
 * Builds the solid box actor for path-following maps and stores each reported move's id and result
 * at the same index of two arrays.
 */
#include "PathFollowingTestTypes.h"

#include "Components/BoxComponent.h"

APathTestBlock::APathTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(50.0));
	Box->SetCollisionProfileName(TEXT("BlockAll"));
	SetRootComponent(Box);
}

void UPathTestMoveListener::OnMoveCompleted(FAIRequestID RequestID, EPathFollowingResult::Type Result)
{
	RequestIDs.Add(RequestID);
	Results.Add(Result);
}
