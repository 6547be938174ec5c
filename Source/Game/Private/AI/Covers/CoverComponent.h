#pragma once

// UCoverComponent: an AI pawn's use of covers. Still partial: it keeps the cover state, announced
// at every change (the legacy animation system only hears that something about the cover
// changed), and the approach animation's blend request; nothing takes a cover or runs the blend yet.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"

#include "CoverComponent.generated.h"

UENUM(BlueprintType)
enum class ECoverActionState : uint8
{
	NONE = 0,
	ENTER_COVER = 1,
	IDLE = 2,
	BLEND_IDLE_TO_SHOOT = 3,
	SHOOT_FROM_COVER = 4,
	CHANGE_SIDE = 5,
	MOVE_TO_LINKED_COVER = 6,
	LEAVE_COVER = 7,
};

class UCoverComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCoverStateChanged, ECoverActionState, NewState);
DECLARE_MULTICAST_DELEGATE(FOnLegacyCoverChanged);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTakingCover, UCoverComponent*, AIRefPointComponent);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UCoverComponent : public UManageAIRefPointComponent
{
	GENERATED_BODY()

public:
	UCoverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The state machine's setter: stores the state and announces it (and tells the legacy
	// listeners); entering a cover is also announced as taking cover.
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void SetCoverState(ECoverActionState NewState);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	ECoverActionState GetCoverState() const { return CoverState; }

	// The approach animation reached its blend notify ElapsedTime seconds in: the blend to the held
	// cover point is to finish with the rest of that animation. The request is only kept; no cover
	// tick runs the blend yet.
	void StartBlendToCover(float ElapsedTime);

	bool IsBlendToCoverRequested() const { return bBlendToCoverRequested; }
	float GetBlendToCoverElapsedTime() const { return BlendToCoverElapsedTime; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bUseLegacyCoverAnimationSystem = false;

	UPROPERTY(BlueprintAssignable, Category = "Cover")
	FOnCoverStateChanged OnCoverStateChanged;

	FOnLegacyCoverChanged OnLegacyCoverChanged;

	// The pawn moves into a cover (its squad may call it out).
	UPROPERTY(BlueprintAssignable, Category = "Cover")
	FOnTakingCover OnTakingCover;

private:
	ECoverActionState CoverState = ECoverActionState::NONE;
	bool bBlendToCoverRequested = false;
	float BlendToCoverElapsedTime = 0.f;
};
