#pragma once

// UUserWidget: a widget made of a tree of widgets, the base of every menu and HUD screen.
// A widget blueprint asset (docs/CONTENT.md) gives a class its tree, its animations and its
// default values; on Initialize an instance copies the tree and binds the class's properties
// marked BindWidget / BindWidgetAnim (and BindWidgetOptional / BindWidgetAnimOptional) to the
// widgets and animations of the same name.
//
// Life: CreateWidget → Initialize (NativeOnInitialized, once) → NativePreConstruct →
// NativeConstruct when its screen widget is built (shown in the viewport, on a player screen or
// in a panel that is) → NativeTick every frame while shown → NativeDestruct when it leaves.
// Animations advance in the widget's tick.

#include "CoreMinimal.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Widget.h"
#include "Layout/Anchors.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "UserWidget.generated.h"

class APawn;
class APlayerController;
class UGameInstance;
class UUMGSequencePlayer;
class UWidgetAnimation;
class UWorld;

UENUM(BlueprintType)
namespace EUMGSequencePlayMode
{
	enum Type : int
	{
		Forward,
		Reverse,
		// Forward then back; there and back is one loop.
		PingPong,
	};
}

DECLARE_DYNAMIC_DELEGATE(FWidgetAnimationDynamicEvent);

UCLASS(Abstract, Blueprintable)
class UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Copies the class's widget tree (blueprint classes), binds the widget and animation
	// properties, then NativeOnInitialized. Once; later calls return true and do nothing.
	virtual bool Initialize();
	bool IsInitialized() const { return bInitialized; }

	// ---- Viewport ----

	// Shows it on the game viewport above the game, ordered by ZOrder (higher is on top; equal
	// orders keep the order they were added in). Nothing when it is already shown or has a parent.
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void AddToViewport(int32 ZOrder = 0);
	// The same on the owning player's part of the screen; false without a local owning player.
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	bool AddToPlayerScreen(int32 ZOrder = 0);
	// Leaves the viewport (or its panel).
	void RemoveFromParent() override;
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	bool IsInViewport() const;
	// Where and how big it is on the viewport, for a widget added to it (by default it fills it).
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void SetPositionInViewport(FVector2D Position, bool bRemoveDPIScale = true);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void SetDesiredSizeInViewport(FVector2D Size);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void SetAnchorsInViewport(FAnchors Anchors);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void SetAlignmentInViewport(FVector2D Alignment);
	// The z-order it was added with.
	int32 GetViewportZOrder() const { return ViewportZOrder; }

	// ---- Owner ----

	UFUNCTION(BlueprintCallable, Category = "Player")
	APlayerController* GetOwningPlayer() const;
	void SetOwningPlayer(APlayerController* LocalPlayerController);
	UFUNCTION(BlueprintCallable, Category = "Player")
	APawn* GetOwningPlayerPawn() const;
	ULocalPlayer* GetOwningLocalPlayer() const;
	UWorld* GetWorld() const override;
	UGameInstance* GetGameInstance() const;

	// ---- Tree ----

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UWidget* GetWidgetFromName(const FName& Name) const;
	UWidget* GetRootWidget() const { return WidgetTree ? WidgetTree->RootWidget.Get() : nullptr; }

	// ---- Named slots (the UNamedSlot widgets of its tree) ----

	// The names of its named slots, in tree order.
	void GetSlotNames(TArray<FName>& SlotNames) const;
	// The widget in the named slot, or null.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	UWidget* GetContentForSlot(FName SlotName) const;
	// Puts Content in the named slot in place of what it held (null empties it); nothing
	// without such a slot.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetContentForSlot(FName SlotName, UWidget* Content);

	// ---- Appearance ----

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetForegroundColor(FSlateColor InForegroundColor) { ForegroundColor = InForegroundColor; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetPadding(FMargin InPadding) { Padding = InPadding; }

	// ---- Focus ----

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void SetIsFocusable(bool bInIsFocusable) { bIsFocusable = bInIsFocusable; }
	bool IsFocusable() const { return bIsFocusable; }
	bool SupportsKeyboardFocus() const override { return bIsFocusable; }

	// ---- Animations (they advance in the widget's tick, on real time) ----

	// Plays from StartAtTime for NumLoopsToPlay loops (0: for ever) at PlaybackSpeed; a
	// playing animation restarts. Null without an animation.
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	UUMGSequencePlayer* PlayAnimation(UWidgetAnimation* InAnimation, float StartAtTime = 0.0f, int32 NumLoopsToPlay = 1,
		EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward, float PlaybackSpeed = 1.0f, bool bRestoreState = false);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	UUMGSequencePlayer* PlayAnimationTimeRange(UWidgetAnimation* InAnimation, float StartAtTime = 0.0f, float EndAtTime = 0.0f,
		int32 NumLoopsToPlay = 1, EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward, float PlaybackSpeed = 1.0f,
		bool bRestoreState = false);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	UUMGSequencePlayer* PlayAnimationForward(UWidgetAnimation* InAnimation, float PlaybackSpeed = 1.0f, bool bRestoreState = false);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	UUMGSequencePlayer* PlayAnimationReverse(UWidgetAnimation* InAnimation, float PlaybackSpeed = 1.0f, bool bRestoreState = false);
	// Stops it where it is; its finished event fires.
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void StopAnimation(const UWidgetAnimation* InAnimation);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void StopAllAnimations();
	// Pauses it; the time it paused at (0 when it was not playing).
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	float PauseAnimation(const UWidgetAnimation* InAnimation);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	float GetAnimationCurrentTime(const UWidgetAnimation* InAnimation) const;
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void SetAnimationCurrentTime(const UWidgetAnimation* InAnimation, float InTime);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	bool IsAnimationPlaying(const UWidgetAnimation* InAnimation) const;
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	bool IsAnyAnimationPlaying() const;
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void SetNumLoopsToPlay(const UWidgetAnimation* InAnimation, int32 NumLoopsToPlay);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void SetPlaybackSpeed(const UWidgetAnimation* InAnimation, float PlaybackSpeed = 1.0f);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void ReverseAnimation(const UWidgetAnimation* InAnimation);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void BindToAnimationStarted(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void BindToAnimationFinished(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void UnbindFromAnimationFinished(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void UnbindAllFromAnimationFinished(UWidgetAnimation* Animation);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void UnbindAllFromAnimationStarted(UWidgetAnimation* Animation);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Animation")
	void UnbindFromAnimationStarted(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate);
	// The player of a playing (or paused) animation.
	UUMGSequencePlayer* GetSequencePlayer(const UWidgetAnimation* InAnimation) const;
	// Advances the playing animations (also called for widgets that tick without being shown).
	void TickActionsAndAnimation(float InDeltaTime);
	// Called by a sequence player when it starts and when it runs out or is stopped.
	void OnAnimationStarted_Internal(UUMGSequencePlayer* Player);
	void OnAnimationFinished_Internal(UUMGSequencePlayer* Player);

	UFUNCTION(BlueprintNativeEvent, BlueprintCosmetic, Category = "Animation")
	void OnAnimationStarted(const UWidgetAnimation* Animation);
	UFUNCTION(BlueprintNativeEvent, BlueprintCosmetic, Category = "Animation")
	void OnAnimationFinished(const UWidgetAnimation* Animation);

	// ---- Blueprint events raised by the life cycle ----

	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void OnInitialized();
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void PreConstruct(bool IsDesignTime);
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void Construct();
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void Destruct();
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void Tick(FGeometry MyGeometry, float InDeltaTime);

	// ---- The routing calls into the Native* overrides ----

	FReply HandlePreviewKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override { return NativeOnPreviewKeyDown(MyGeometry, InKeyEvent); }
	FReply HandleKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override { return NativeOnKeyDown(MyGeometry, InKeyEvent); }
	FReply HandleKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override { return NativeOnKeyUp(MyGeometry, InKeyEvent); }
	FReply HandleAnalogValueChanged(const FGeometry& MyGeometry, const FAnalogInputEvent& InAnalogEvent) override { return NativeOnAnalogValueChanged(MyGeometry, InAnalogEvent); }
	FReply HandlePreviewMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { return NativeOnPreviewMouseButtonDown(MyGeometry, MouseEvent); }
	FReply HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { return NativeOnMouseButtonDown(MyGeometry, MouseEvent); }
	FReply HandleMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { return NativeOnMouseButtonUp(MyGeometry, MouseEvent); }
	FReply HandleMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { return NativeOnMouseMove(MyGeometry, MouseEvent); }
	FReply HandleMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { return NativeOnMouseWheel(MyGeometry, MouseEvent); }
	void HandleMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { NativeOnMouseEnter(MyGeometry, MouseEvent); }
	void HandleMouseLeave(const FPointerEvent& MouseEvent) override { NativeOnMouseLeave(MouseEvent); }
	FReply HandleFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override { return NativeOnFocusReceived(MyGeometry, InFocusEvent); }
	void HandleFocusLost(const FFocusEvent& InFocusEvent) override { NativeOnFocusLost(InFocusEvent); }
	void HandleFocusChanging(bool bFocusInside) override;

	void GetScreenChildren(TArray<UWidget*>& OutChildren) const override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

	// The tree of its widgets (a copy of its class's for blueprint classes; native classes may
	// build their own in NativeOnInitialized or before).
	UPROPERTY(Transient, DuplicateTransient)
	TObjectPtr<UWidgetTree> WidgetTree = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor ColorAndOpacity = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor ForegroundColor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin Padding;

	// Whether it can take keyboard focus itself.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bIsFocusable = false;

	// Animations playing or paused.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UUMGSequencePlayer>> ActiveSequencePlayers;

protected:
	// ---- Life cycle overrides (call Super) ----

	virtual void NativeOnInitialized();
	virtual void NativePreConstruct();
	virtual void NativeConstruct();
	virtual void NativeDestruct();
	// Every frame while shown (not while collapsed or hidden), after the layout pass.
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);

	// ---- Input overrides: FReply::Handled() stops the event ----

	virtual FReply NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);
	virtual FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);
	virtual FReply NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);
	virtual FReply NativeOnAnalogValueChanged(const FGeometry& InGeometry, const FAnalogInputEvent& InAnalogEvent);
	virtual FReply NativeOnPreviewMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent);
	virtual FReply NativeOnMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent);
	virtual FReply NativeOnMouseButtonUp(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent);
	virtual FReply NativeOnMouseMove(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent);
	virtual FReply NativeOnMouseWheel(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent);
	virtual void NativeOnMouseEnter(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent);
	virtual void NativeOnMouseLeave(const FPointerEvent& InMouseEvent);
	virtual FReply NativeOnFocusReceived(const FGeometry& InGeometry, const FFocusEvent& InFocusEvent);
	virtual void NativeOnFocusLost(const FFocusEvent& InFocusEvent);
	virtual void NativeOnAddedToFocusPath(const FFocusEvent& InFocusEvent);
	virtual void NativeOnRemovedFromFocusPath(const FFocusEvent& InFocusEvent);

	TSharedRef<SWidget> RebuildWidget() override;
	FName GetScreenWidgetType() const override;
	// Its root widget's desired size plus padding.
	FVector2D ComputeDesiredSize() const override;
	// The root widget fills it inside the padding.
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;

public:
	// Called by the viewport and the owning panels: the screen widget was built / is released
	// (construct and destruct, once each per showing).
	void NotifyConstructed();
	void NotifyDestructed();
	bool IsConstructed() const { return bConstructed; }
	// The viewport's per-frame call: NativeTick then the animations.
	void TickWidget(const FGeometry& MyGeometry, float InDeltaTime);
	// Set by the viewport when it shows or drops the widget.
	void SetInViewport(bool bInViewport, int32 ZOrder);

	// Layout on the viewport (SetPositionInViewport and friends).
	struct FViewportLayout
	{
		FAnchors Anchors = FAnchors(0.f, 0.f, 1.f, 1.f);
		FMargin Offsets;
		FVector2D Alignment = FVector2D::ZeroVector;
		bool bAutoSize = false;
		bool bExplicitSize = false;
	};
	const FViewportLayout& GetViewportLayout() const { return ViewportLayout; }

private:
	TWeakObjectPtr<APlayerController> OwningPlayer;
	FViewportLayout ViewportLayout;
	int32 ViewportZOrder = 0;
	bool bInitialized = false;
	bool bConstructed = false;
	bool bInViewport = false;

	struct FAnimationEventBinding
	{
		TWeakObjectPtr<UWidgetAnimation> Animation;
		FWidgetAnimationDynamicEvent Delegate;
		bool bFinished = true;
	};
	TArray<FAnimationEventBinding> AnimationCallbacks;
	friend class UUMGSequencePlayer;
};

// ---- Creating widgets ----

namespace UserWidgetPrivate
{
// Makes and initializes a user widget of Class in the outer, for OwningPlayer (may be null).
// Null (reported) for a null, abstract or non-user-widget class or a missing outer.
UUserWidget* CreateWidgetInstance(UObject* Outer, UClass* Class, FName WidgetName, APlayerController* OwningPlayer);
UObject* OuterFor(APlayerController* OwningPlayer);
UObject* OuterFor(UWorld* World);
UObject* OuterFor(UGameInstance* GameInstance);
UObject* OuterFor(UWidget* OwningWidget);
APlayerController* PlayerFor(APlayerController* OwningPlayer);
APlayerController* PlayerFor(UWorld* World);
APlayerController* PlayerFor(UGameInstance* GameInstance);
APlayerController* PlayerFor(UWidget* OwningWidget);
} // namespace UserWidgetPrivate

// CreateWidget<T>(Owner, Class, Name): Owner is a player controller (the widget's owning player),
// a world or game instance (owned by its first local player), or a widget (same owner as that one).
template<typename WidgetT = UUserWidget, typename OwnerT = UObject>
WidgetT* CreateWidget(OwnerT* OwningObject, UClass* UserWidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
{
	if (OwningObject == nullptr)
	{
		return nullptr;
	}
	UUserWidget* Widget = UserWidgetPrivate::CreateWidgetInstance(UserWidgetPrivate::OuterFor(OwningObject), UserWidgetClass, WidgetName,
		UserWidgetPrivate::PlayerFor(OwningObject));
	return Cast<WidgetT>(Widget);
}

template<typename WidgetT = UUserWidget, typename OwnerT = UObject, typename ClassT>
WidgetT* CreateWidget(OwnerT* OwningObject, TSubclassOf<ClassT> UserWidgetClass, FName WidgetName = NAME_None)
{
	return CreateWidget<WidgetT, OwnerT>(OwningObject, UserWidgetClass.Get(), WidgetName);
}
