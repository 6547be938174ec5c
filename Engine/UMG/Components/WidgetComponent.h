#pragma once

// UWidgetComponent: a user widget placed in the world. In screen space the widget goes on the
// owning player's screen and follows the component's projected location every tick (pivot as
// alignment, hidden while behind the camera); in world space it is a quad of DrawSize on the
// component's YZ plane, facing +X, laid out and ticked by the component itself, with a thin box
// body so traces (the widget interaction component's) can hit it. Hiding the component hides
// the widget. Nothing is drawn headless: redraw settings, colours and the geometry mode are kept
// for the game to read.

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "Components/SlateWrapperTypes.h"
#include "Templates/SubclassOf.h"

#include "WidgetComponent.generated.h"

class APlayerController;
class UBodySetup;
class ULocalPlayer;
class UUserWidget;
class UWidget;

UENUM(BlueprintType)
enum class EWidgetSpace : uint8
{
	// A quad in the scene.
	World,
	// On the player's screen at the projected location.
	Screen,
};

UENUM(BlueprintType)
enum class EWidgetTimingPolicy : uint8
{
	// The widget's clock runs on real time (also while the game is paused).
	RealTime,
	// It runs on the world's game time.
	GameTime,
};

UENUM(BlueprintType)
enum class EWidgetBlendMode : uint8
{
	Opaque,
	Masked,
	Transparent,
};

UENUM(BlueprintType)
enum class EWidgetGeometryMode : uint8
{
	Plane,
	// Bent around a cylinder of CylinderArcAngle degrees.
	Cylinder,
};

UENUM(BlueprintType)
enum class EWindowVisibility : uint8
{
	Visible,
	SelfHitTestInvisible,
};

UENUM(BlueprintType)
enum class ETickMode : uint8
{
	// The widget never ticks.
	Disabled,
	// It ticks every frame, shown or not.
	Enabled,
	// It ticks while shown (or, with bTickWhenOffscreen, always).
	Automatic,
};

UCLASS(Blueprintable, ClassGroup = "UserInterface", meta = (BlueprintSpawnableComponent))
class UWidgetComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UWidgetComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Component life ----

	void OnRegister() override;
	void OnUnregister() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void DestroyComponent(bool bPromoteChildren = false) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnVisibilityChanged() override;
	void OnHiddenInGameChanged() override;

	// ---- Bounds and collision: the quad of the current draw size around the pivot ----

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	UBodySetup* GetBodySetup() override;
	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;

	// ---- The widget ----

	// Makes the widget of WidgetClass for the owner player, if there is none yet (and it may:
	// a world with a game running).
	virtual void InitWidget();
	// Takes the widget to its space: onto the player's screen, or built for world space.
	virtual void UpdateWidget();

	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	TSubclassOf<UUserWidget> GetWidgetClass() const { return WidgetClass; }
	// A new class replaces the current widget (made again at once once play began).
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetWidgetClass(TSubclassOf<UUserWidget> InWidgetClass);
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	UUserWidget* GetUserWidgetObject() const { return Widget; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	UUserWidget* GetWidget() const { return Widget; }
	// Shows this widget instead of one made from WidgetClass; the old one is removed.
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	virtual void SetWidget(UUserWidget* InWidget);

	// Shown: the component is visible, the widget is, and in screen space it is in front of
	// the camera.
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	bool IsWidgetVisible() const;

	// ---- Space and size ----

	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	EWidgetSpace GetWidgetSpace() const { return Space; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetWidgetSpace(EWidgetSpace NewSpace);

	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	FVector2D GetDrawSize() const { return DrawSize; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetDrawSize(FVector2D Size);
	// The size in use: the widget's desired size with bDrawAtDesiredSize, else DrawSize.
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	FVector2D GetCurrentDrawSize() const { return CurrentDrawSize; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	bool GetDrawAtDesiredSize() const { return bDrawAtDesiredSize; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetDrawAtDesiredSize(bool bInDrawAtDesiredSize) { bDrawAtDesiredSize = bInDrawAtDesiredSize; }

	// Where the component's origin lies on the widget, as fractions of its size.
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	FVector2D GetPivot() const { return Pivot; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetPivot(const FVector2D& InPivot);

	// ---- Ticking and redraw ----

	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	ETickMode GetTickMode() const { return TickMode; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetTickMode(ETickMode InTickMode) { TickMode = InTickMode; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	bool GetTickWhenOffscreen() const { return bTickWhenOffscreen; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetTickWhenOffscreen(bool bWantTickWhenOffscreen) { bTickWhenOffscreen = bWantTickWhenOffscreen; }
	EWidgetTimingPolicy GetTimingPolicy() const { return TimingPolicy; }
	void SetTimingPolicy(EWidgetTimingPolicy InTimingPolicy) { TimingPolicy = InTimingPolicy; }

	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	bool GetManuallyRedraw() const { return bManuallyRedraw; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetManuallyRedraw(bool bUseManualRedraw) { bManuallyRedraw = bUseManualRedraw; }
	// Asks for one redraw of a manually redrawn widget (the next tick lays it out).
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	virtual void RequestRedraw() { bRedrawRequested = true; }
	void RequestRenderUpdate() { bRedrawRequested = true; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	float GetRedrawTime() const { return RedrawTime; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetRedrawTime(float InRedrawTime) { RedrawTime = InRedrawTime; }

	// ---- Player ----

	// The player the widget is made for and shown to (null: the first local player).
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	ULocalPlayer* GetOwnerPlayer() const;
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetOwnerPlayer(ULocalPlayer* LocalPlayer);

	// ---- Appearance (recorded) ----

	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetBackgroundColor(const FLinearColor NewBackgroundColor) { BackgroundColor = NewBackgroundColor; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetTintColorAndOpacity(const FLinearColor NewTintColorAndOpacity) { TintColorAndOpacity = NewTintColorAndOpacity; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	EWidgetBlendMode GetBlendMode() const { return BlendMode; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetBlendMode(const EWidgetBlendMode NewBlendMode) { BlendMode = NewBlendMode; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	bool GetTwoSided() const { return bIsTwoSided; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetTwoSided(const bool bWantTwoSided) { bIsTwoSided = bWantTwoSided; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	bool GetWindowFocusable() const { return bWindowFocusable; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetWindowFocusable(bool bInWindowFocusable) { bWindowFocusable = bInWindowFocusable; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	EWindowVisibility GetWindowVisiblility() const { return WindowVisibility; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetWindowVisibility(EWindowVisibility InVisibility) { WindowVisibility = InVisibility; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	EWidgetGeometryMode GetGeometryMode() const { return GeometryMode; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetGeometryMode(EWidgetGeometryMode InGeometryMode) { GeometryMode = InGeometryMode; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	float GetCylinderArcAngle() const { return CylinderArcAngle; }
	UFUNCTION(BlueprintCallable, Category = "UserInterface")
	void SetCylinderArcAngle(const float InCylinderArcAngle) { CylinderArcAngle = InCylinderArcAngle; }

	// ---- World-space hit testing ----

	// The widget point (slate units from its top left) of a world location on the quad.
	void GetLocalHitLocation(FVector WorldHitLocation, FVector2D& OutLocalHitLocation) const;
	// The widgets under a widget point, from the root down to the deepest hit-test-visible one
	// (empty when the point misses the widget or the widget is not laid out).
	void GetHitWidgetPath(const FVector2D& LocalHitLocation, TArray<UWidget*>& OutPath) const;

	// ---- Properties ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	EWidgetSpace Space = EWidgetSpace::World;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	EWidgetTimingPolicy TimingPolicy = EWidgetTimingPolicy::RealTime;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	TSubclassOf<UUserWidget> WidgetClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	FVector2D DrawSize = FVector2D(500.0, 500.0);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	bool bManuallyRedraw = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	float RedrawTime = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	bool bDrawAtDesiredSize = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	FVector2D Pivot = FVector2D(0.5, 0.5);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	ETickMode TickMode = ETickMode::Enabled;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	bool bTickWhenOffscreen = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	bool bWindowFocusable = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	EWindowVisibility WindowVisibility = EWindowVisibility::SelfHitTestInvisible;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	bool bReceiveHardwareInput = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	FLinearColor BackgroundColor = FLinearColor::Transparent;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	FLinearColor TintColorAndOpacity = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	float OpacityFromTexture = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	EWidgetBlendMode BlendMode = EWidgetBlendMode::Masked;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	bool bIsTwoSided = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	EWidgetGeometryMode GeometryMode = EWidgetGeometryMode::Plane;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	float CylinderArcAngle = 180.0f;

	// Z-order of screen-space widgets on the player's screen (below the HUD by default).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "UserInterface")
	int32 LayerZOrder = -100;

protected:
	// Removes the widget from wherever it is shown and runs its destruction.
	void RemoveWidgetFromScreen();
	// Screen space: places the widget at the projected location (hidden when behind the camera).
	void UpdateScreenSpaceWidget();
	// World space: lays the widget out in the draw size and ticks its user widgets.
	void TickWorldSpaceWidget(float DeltaTime);
	// Hides or shows the widget by the component's visibility (and the screen projection).
	void ApplyWidgetHidden(bool bHidden);
	// The draw size changed: bounds and body follow.
	void UpdateBodySetup(bool bForce = false);
	APlayerController* GetOwnerPlayerController() const;
	bool ShouldTickWidget() const;

	UPROPERTY(Transient, DuplicateTransient)
	TObjectPtr<UUserWidget> Widget = nullptr;

	UPROPERTY(Transient, DuplicateTransient)
	TObjectPtr<UBodySetup> BodySetup = nullptr;

	TWeakObjectPtr<ULocalPlayer> OwnerPlayer;
	FVector2D CurrentDrawSize = FVector2D(500.0, 500.0);
	// The draw size and pivot the body was made for.
	FVector2D BodyDrawSize = FVector2D::ZeroVector;
	FVector2D BodyPivot = FVector2D(-1.0, -1.0);
	bool bRedrawRequested = true;
	// World-space redraws (layout and tick) so far, and the clock of the last one.
	int32 RedrawCount = 0;
	double LastRedrawTime = 0.0;
	// Screen space: whether the widget was placed on screen by the last update.
	bool bOnScreen = false;
	// The widget's own visibility while the component keeps it collapsed.
	bool bWidgetHiddenByComponent = false;
	ESlateVisibility VisibilityBeforeHidden = ESlateVisibility::Visible;
	// The widget is shown on the player's screen by this component.
	bool bAddedToScreen = false;
	// World space: the widget's screen side is built by this component.
	bool bBuiltForWorld = false;
};
