#pragma once

// ARatControllerv2: the controller of the rats. Each change of its AI state reaches its reflected
// "OnAIStateChanged", which rat blueprints fill in.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Characters/Components/AI/AIEnums.h"

#include "RatControllerv2.generated.h"

UCLASS(Blueprintable)
class ARatControllerv2 : public ABaseAIController
{
	GENERATED_BODY()

public:
	ARatControllerv2(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintNativeEvent, Category = "Rat")
	void OnAIStateChanged(EAIState OldState, EAIState NewState);

	// The last change heard (what the native side of the event keeps).
	EAIState GetLastReportedState() const { return LastReportedState; }

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

private:
	EAIState LastReportedState = EAIState::IDLE;
	FDelegateHandle StateChangedHandle;
};
