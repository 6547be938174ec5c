#pragma once

// UAIGrenadesManager: the AI manager's book of grenade throws: which thrower may throw where
// without hurting its allies. Each thrower has one ally-safety test, an asynchronous sphere overlap
// at the throw target whose result counts as fresh for a short while.

#include "CoreMinimal.h"
#include "AI/GrenadeThrowTestEntry.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIGrenadesManager.generated.h"

UCLASS(ClassGroup = "AI")
class UAIGrenadesManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIGrenadesManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// How long a completed ally-safety test is used, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Grenades")
	float GrenadeTestValidtyTime = 0.5f;

	void InitializeComponent() override;

	// Queues Thrower's ally-safety test: a sphere of Radius at Location on Channel (nothing while one
	// is in flight for it).
	void RequestGrenadeThrowTest(AActor* Thrower, const FVector& Location, float Radius, ECollisionChannel Channel);
	// Stores the completed test in the entry that waits for Handle; a thrower removed meanwhile is
	// not brought back.
	void OnGrenadeThrowTestDone(const FTraceHandle& Handle, FOverlapDatum& OverlapData);

	const FGrenadeThrowTestEntry* FindTestEntry(const AActor* Thrower) const;
	void RemoveTestEntry(const AActor* Thrower);
	// Thrower's last completed test is younger than GrenadeTestValidtyTime.
	bool IsTestResultFresh(const AActor* Thrower) const;

private:
	FOverlapDelegate OverlapCompletedDelegate;
	TMap<TWeakObjectPtr<AActor>, FGrenadeThrowTestEntry> TestEntries;
};
