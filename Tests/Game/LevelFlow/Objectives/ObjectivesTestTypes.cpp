/*
 * Turns engine callbacks into text that the tests can compare. The listener appends one line per
 * event it receives, and each destroyed marker adds its name to a single shared list. Both logs
 * only grow here, so a test resets them just before the step it measures.
 */
#include "ObjectivesTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"

namespace
{
FString ShortName(const AObjective* Objective)
{
	// Unreal class names drop the A prefix, so AObjectivesTestPrimary yields "Primary"; a null
	// objective yields "none".
	FString Name = Objective ? Objective->GetClass()->GetName() : FString(TEXT("none"));
	Name.RemoveFromStart(TEXT("ObjectivesTest"));
	return Name;
}
}

AObjectivesTestTarget::AObjectivesTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	RootComponent = Box;
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->SetupAttachment(Box);
	// Both shapes start with overlaps off, so a flag found on later was switched on after
	// construction.
	Box->SetGenerateOverlapEvents(false);
	Sphere->SetGenerateOverlapEvents(false);
}

void AObjectivesTestMarker::Destroyed()
{
	DestroyedNames().Add(GetName());
	Super::Destroyed();
}

TArray<FString>& AObjectivesTestMarker::DestroyedNames()
{
	// The static list outlives each test's world, so names carry over until a caller resets it.
	static TArray<FString> Names;
	return Names;
}

void UObjectivesTestListener::OnActivated(AObjective* Objective)
{
	Heard.Add(TEXT("activated ") + ShortName(Objective));
}

void UObjectivesTestListener::OnCompleted(AObjective* Objective)
{
	Heard.Add(TEXT("completed ") + ShortName(Objective));
}

void UObjectivesTestListener::OnFailed(AObjective* Objective)
{
	Heard.Add(TEXT("failed ") + ShortName(Objective));
}

void UObjectivesTestListener::OnTracked(AObjective* Objective, bool bTracked)
{
	Heard.Add(FString::Printf(TEXT("tracked %s %d"), *ShortName(Objective), bTracked ? 1 : 0));
}

void UObjectivesTestListener::OnStageChanged(AObjective* Objective, int32 OldStage, int32 NewStage)
{
	Heard.Add(FString::Printf(TEXT("stage %s %d %d"), *ShortName(Objective), OldStage, NewStage));
}

void UObjectivesTestListener::OnTrackedActorsChanged(AObjective* Objective)
{
	Heard.Add(TEXT("targets ") + ShortName(Objective));
}
