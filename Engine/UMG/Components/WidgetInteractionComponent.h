#pragma once

// UWidgetInteractionComponent: a virtual pointer into world-space widgets. Every tick it traces
// InteractionDistance along its forward vector (or from the cursor, the screen centre, or a hit
// the game supplies), finds the widget component hit and the deepest hit-test-visible widget
// under the hit point, and sends hover enter/leave to the widgets it moves over. PressPointerKey
// and ReleasePointerKey then deliver mouse button events there, so a button on a world-space
// widget can be clicked by a hand, a gun or the view centre.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "InputCoreTypes.h"
#include "UObject/ScriptDelegates.h"

#include "WidgetInteractionComponent.generated.h"

class UWidget;
class UWidgetComponent;

UENUM(BlueprintType)
enum class EWidgetInteractionSource : uint8
{
	// Along the component's forward vector.
	World,
	// From the owning player's cursor.
	Mouse,
	// From the centre of the owning player's view.
	CenterScreen,
	// The hit given with SetCustomHitResult.
	Custom,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnHoveredWidgetChanged, UWidgetComponent*, WidgetComponent, UWidgetComponent*, PreviousWidgetComponent);

UCLASS(Blueprintable, ClassGroup = "UserInterface", meta = (BlueprintSpawnableComponent))
class UWidgetInteractionComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UWidgetInteractionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnUnregister() override;

	// ---- Pointer ----

	// A mouse button goes down on the hovered widget (bubbling up from it until handled).
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	virtual void PressPointerKey(FKey Key);
	// The button goes up: to the widget that captured the pointer, else the hovered one.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	virtual void ReleasePointerKey(FKey Key);
	// A wheel turn at the hovered widget.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	virtual void ScrollWheel(float ScrollDelta);
	// Traces now instead of waiting for the next tick.
	void UpdateHover();

	// ---- What it points at ----

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	UWidgetComponent* GetHoveredWidgetComponent() const { return HoveredWidgetComponent.Get(); }
	// A button, check box, text field... (enabled) is under the pointer.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	bool IsOverInteractableWidget() const { return bIsHoveredWidgetInteractable; }
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	bool IsOverFocusableWidget() const { return bIsHoveredWidgetFocusable; }
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	bool IsOverHitTestVisibleWidget() const { return bIsHoveredWidgetHitTestVisible; }
	// The deepest hit-test-visible widget under the pointer (null when none).
	UWidget* GetHoveredWidget() const;
	// The widgets under the pointer, root first.
	const TArray<TWeakObjectPtr<UWidget>>& GetHoveredWidgetPath() const { return HoveredWidgetPath; }
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	const FHitResult& GetLastHitResult() const { return LastHitResult; }
	// Widget coordinates (slate units from its top left) of the last hit on a widget component.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	FVector2D Get2DHitLocation() const { return LocalHitLocation; }
	// The hit used with the Custom source.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void SetCustomHitResult(const FHitResult& HitResult) { CustomHitResult = HitResult; }

	// ---- Properties ----

	UPROPERTY(BlueprintAssignable, Category = "Interaction|Event")
	FOnHoveredWidgetChanged OnHoveredWidgetChanged;

	// The user the virtual pointer belongs to (not a real player's).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	int32 VirtualUserIndex = 0;

	// Which pointer of that user it is (several hands can point).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float PointerIndex = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TEnumAsByte<ECollisionChannel> TraceChannel = ECC_Visibility;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float InteractionDistance = 500.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	EWidgetInteractionSource InteractionSource = EWidgetInteractionSource::World;

	// Off: no traces, nothing is hovered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bEnableHitTesting = true;

	// Logs the hovered widget as it changes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debugging")
	bool bShowDebug = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debugging")
	float DebugSphereLineThickness = 2.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debugging")
	float DebugLineThickness = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debugging")
	FLinearColor DebugColor = FLinearColor::Red;

protected:
	// The hit of this tick by InteractionSource; false when nothing was hit.
	bool PerformTrace(FHitResult& OutHit) const;
	// The start and end of the trace for the World, Mouse and CenterScreen sources.
	bool GetTraceSegment(FVector& OutStart, FVector& OutEnd) const;
	// Moves the hover to NewPath: leave for widgets no longer under it, enter for new ones.
	void SetHoveredPath(UWidgetComponent* NewComponent, const TArray<UWidget*>& NewPath);
	FPointerEvent MakePointerEvent(const FKey& EffectingButton, float WheelDelta) const;
	// The pointer position in the hovered widget's layout space (its geometry's absolute space).
	FVector2D GetPointerScreenPosition() const;
	void ApplyReply(const FReply& Reply);

	TWeakObjectPtr<UWidgetComponent> HoveredWidgetComponent;
	TArray<TWeakObjectPtr<UWidget>> HoveredWidgetPath;
	TWeakObjectPtr<UWidget> MouseCaptor;
	TSet<FKey> PressedKeys;
	FHitResult LastHitResult;
	FHitResult CustomHitResult;
	FVector2D LocalHitLocation = FVector2D::ZeroVector;
	FVector2D LastLocalHitLocation = FVector2D::ZeroVector;
	bool bIsHoveredWidgetInteractable = false;
	bool bIsHoveredWidgetFocusable = false;
	bool bIsHoveredWidgetHitTestVisible = false;
};
