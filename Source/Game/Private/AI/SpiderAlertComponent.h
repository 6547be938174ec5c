#pragma once

// USpiderAlertComponent: spiders attack what hurts them, and pass an alert on only once they
// have a good look at the intruder: then they gather the free spiders around them as followers.

#include "CoreMinimal.h"
#include "AI/AIAlertComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SpiderAlertComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USpiderAlertComponent : public UAIAlertComponent
{
	GENERATED_BODY()

public:
	USpiderAlertComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void AlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType) override;
	// The first call arms the alert; a later one (the spider left IDLE) gathers the followers
	// once the current target has at least half attention.
	void AlertAllies(APawn* InstigPawn, bool bDirect) override;

	bool IsAllyAlertArmed() const { return bAllyAlertArmed; }
	bool IsClaimed() const { return bClaimed; }
	bool IsAttacking() const { return bAttackFlag; }
	const TArray<TWeakObjectPtr<USpiderAlertComponent>>& GetFollowers() const { return Followers; }

	// Attention the current target needs before the allies hear of it.
	static constexpr float FollowAttention = 50.f;

protected:
	bool bAllyAlertArmed = false;
	TWeakObjectPtr<APawn> ArmedInstigator;
	bool bArmedDirect = false;
	// Another spider took this one as a follower.
	bool bClaimed = false;
	bool bAttackFlag = false;
	TArray<TWeakObjectPtr<USpiderAlertComponent>> Followers;
};
