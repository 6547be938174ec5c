/*
 * Builds the test owners with their linked subobjects and raises the static counters on
 * construction and destruction. Nothing here resets the counters, so they add up over the whole
 * run.
 */
#include "ObjectTestTypes.h"

#include "UObject/GarbageCollection.h"

int32 UTestOwner::ConstructCount = 0;
int32 UTestNode::BeginDestroyCount = 0;
int32 UTestNode::FinishDestroyCount = 0;

UTestOwner::UTestOwner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	++ConstructCount;
	First = CreateDefaultSubobject<UTestPart>(TEXT("First"));
	Second = ObjectInitializer.CreateDefaultSubobject<UTestPart>(this, TEXT("Second"));
	if (First && Second)
	{
		First->Sibling = Second;
	}
}

void UTestOwner::PostInitProperties()
{
	Super::PostInitProperties();
	++PostInitCalls;
	// -1 stands for a missing subobject.
	SecondPowerAtPostInit = Second ? Second->Power : -1;
}

// The class has to be set before the parent's constructor runs, because that is where Second is
// created.
UTestOwnerChild::UTestOwnerChild(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UTestSpecialPart>(TEXT("Second")))
{
}

void UTestNode::BeginDestroy()
{
	Super::BeginDestroy();
	++BeginDestroyCount;
}

void UTestNode::FinishDestroy()
{
	++FinishDestroyCount;
	Super::FinishDestroy();
}

void UTestNode::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(InThis, Collector);
	// Hidden has no UPROPERTY, so this call is what makes it known to the collector.
	Collector.AddReferencedObject(static_cast<UTestNode*>(InThis)->Hidden, InThis);
}
