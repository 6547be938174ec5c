#include "AI/AIGrenadesManager.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace AIGrenadesManagerPrivate
{
const FName TestTag(TEXT("AIThrowGrenadeTest"));
}

UAIGrenadesManager::UAIGrenadesManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bWantsInitializeComponent = true;
}

void UAIGrenadesManager::InitializeComponent()
{
	Super::InitializeComponent();
	// Bound to the manager as an object: no completion reaches a manager that is gone.
	OverlapCompletedDelegate.BindUObject(this, &UAIGrenadesManager::OnGrenadeThrowTestDone);
}

void UAIGrenadesManager::RequestGrenadeThrowTest(AActor* Thrower, const FVector& Location, float Radius, ECollisionChannel Channel)
{
	UWorld* World = GetWorld();
	if (!Thrower || !World)
	{
		return;
	}
	if (!OverlapCompletedDelegate.IsBound())
	{
		OverlapCompletedDelegate.BindUObject(this, &UAIGrenadesManager::OnGrenadeThrowTestDone);
	}
	FGrenadeThrowTestEntry& Entry = TestEntries.FindOrAdd(Thrower);
	if (Entry.PendingTestHandle.IsValid())
	{
		return;
	}
	FCollisionResponseParams Response;
	Response.CollisionResponse.SetAllChannels(ECR_Block);
	Entry.TestRadius = Radius;
	Entry.PendingTestHandle = World->AsyncOverlapByChannel(Location, FQuat::Identity, Channel, FCollisionShape::MakeSphere(Radius),
		FCollisionQueryParams(AIGrenadesManagerPrivate::TestTag, false), Response, &OverlapCompletedDelegate);
}

void UAIGrenadesManager::OnGrenadeThrowTestDone(const FTraceHandle& Handle, FOverlapDatum& OverlapData)
{
	for (TPair<TWeakObjectPtr<AActor>, FGrenadeThrowTestEntry>& Pair : TestEntries)
	{
		FGrenadeThrowTestEntry& Entry = Pair.Value;
		if (Entry.PendingTestHandle.IsValid() && Entry.PendingTestHandle == Handle)
		{
			const UWorld* World = GetWorld();
			Entry.CompletionTime = World ? World->GetTimeSeconds() : 0.0;
			Entry.TestData = OverlapData;
			Entry.PendingTestHandle.Invalidate();
			return;
		}
	}
}

const FGrenadeThrowTestEntry* UAIGrenadesManager::FindTestEntry(const AActor* Thrower) const
{
	return TestEntries.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Thrower)));
}

void UAIGrenadesManager::RemoveTestEntry(const AActor* Thrower)
{
	TestEntries.Remove(TWeakObjectPtr<AActor>(const_cast<AActor*>(Thrower)));
}

bool UAIGrenadesManager::IsTestResultFresh(const AActor* Thrower) const
{
	const FGrenadeThrowTestEntry* Entry = FindTestEntry(Thrower);
	const UWorld* World = GetWorld();
	return Entry && World && Entry->CompletionTime > 0.0 && World->GetTimeSeconds() - Entry->CompletionTime <= GrenadeTestValidtyTime;
}
