#pragma once

// UHUDWidget: the main HUD widget, held by the player controller.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "HUD/DialogueTextArbiter.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "HUDWidget.generated.h"

class AObjective;
class AUI3DActor;
class ALootItem;
class AUI3DActor;
class UCanvasPanel;
class UCompassWidget;
class UCurrentObjectiveInfo;
class UDialogueEditorScenePreviewWidget;
class UDialogueWindow;
class UFont;
class UImage;
class UOverlay;
class USoundBase;
class UTexture2D;
class UApprovalInfo;
class UEnemyInfo;
class AActor;
class UHitEffectWidget;
class UObjectOnMapComponent;
class URadioMessage;
class ULootInfo;

// What the no-disk-space notice calls back when the player asks to try the write again.
DECLARE_DYNAMIC_DELEGATE(FOnDiskWriteRetry);
// The option list's callback: the position the player chose.
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnDialogueOptionChosen, int32, Option);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnObjectiveMarkersSpawned);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDamageDealedToEnemy);

// One entry of the option list a conversation hands to the HUD.
USTRUCT(BlueprintType)
struct FDialogueOption
{
	GENERATED_BODY()

	UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite, Category = "Dialogue")
	FText OptionText;

	UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite, Category = "Dialogue")
	bool bWasPlayedBefore = false;

	UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite, Category = "Dialogue")
	bool bIsRecommended = false;

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	bool bIsAvailable = false;
};

UCLASS(Blueprintable)
class UHUDWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UHUDWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Hit feedback, played by the widget blueprint ----

	// The player's hit landed on a weak spot.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void ShowCriticalHit();

	// The player's weapon cannot hurt the enemy it hit.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void ShowAmmoIneffective();

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void OnDamageDealedToEnemy();

	// ---- Saving ----

	// The disk holding the saves ran short of space (the reserve file was given up for it).
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Save")
	void ShowNoDiskFreeSpace(const FOnDiskWriteRetry& InDelegate, bool bInGame);

	// ---- What the user settings push ----

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void ObjectiveMarkersAlwaysVisibleChanged(int32 Mode);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetDamageIndicatorVisibility(bool bVisible);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetQuestListVisibility(bool bVisible);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void HandleCompassVisibility();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void HandleDotVisibility();
	// The HUD's own input action, pressed and released.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Input")
	void OnHUDInputPressed();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Input")
	void OnHUDInputReleased();

	// The player entered a minimap volume; the game mode holds it as current.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Map")
	void ApplyMinimap();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetExperienceBarVisibility(bool bVisible);
	// The letterbox frame of cutscenes on screens no wider than 16:10.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void ShowCutsceneFrame(bool bShow);

	// ---- What the HUD shows ----

	// Shows or hides the overlays, the HUD itself and its texts; the widget blueprint animates
	// the change, the native part keeps the three flags for callers that leave one unchanged.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "HUD")
	void ShowHUD(bool bShowOverlays, bool bShowHud, bool bShowTexts);
	bool IsShowingOverlays() const { return bOverlaysShown; }
	bool IsShowingHud() const { return bHudShown; }
	bool IsShowingTexts() const { return bTextsShown; }

	// The approval ratings of the story's characters.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void ShowApprovalRatings();

	// Flipped by the console's HUD hiding after it sets the widget hidden.
	bool bHiddenByCheat = false;

	// ---- Enemy icons that follow the always-visible option ----

	// Keeps the map icon of an enemy or quest marker; shown at once while the option is on.
	UFUNCTION(BlueprintCallable, Category = "HUD|Map")
	void RegisterEnemyIcon(UObjectOnMapComponent* Component);
	// Stores the option, forgets icons whose component is gone, and shows or hides the others.
	UFUNCTION(BlueprintCallable, Category = "HUD|Map")
	void ApplyEnemyIconsAlwaysVisible(bool bValue);
	const TArray<TWeakObjectPtr<UObjectOnMapComponent>>& GetEnemyIconComponents() const { return EnemyIconComponents; }

	// The option as last applied to the registered icons.
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Map")
	bool bEnemyIconsAlwaysVisible = false;

	// The detective mode's enemy panel when it shows in the HUD's corner.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|DetectiveMode", meta = (BindWidgetOptional))
	TObjectPtr<UEnemyInfo> EnemyInfo;

	// ---- Explosion warnings, asked for by the explosives' indicator components ----

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Explosion")
	void CreateExplosionIndicator(AActor* ExplodingActor);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Explosion")
	void DestroyExplosionIndicator(AActor* ExplodingActor);

	// Approval changes and story prompts.
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Story", meta = (BindWidgetOptional))
	TObjectPtr<UApprovalInfo> WB_ApprovalInfo;

	// The blood on the screen after hits and near death.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Damage", meta = (BindWidgetOptional))
	TObjectPtr<UHitEffectWidget> HitEffectWidget;

	// ---- What the backpack reports ----

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void AddLootInfo(ALootItem* Item, int32 Amount, bool bIsTradeResource);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void AddIntel(int32 Amount);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void ShowNoSpaceInBackpackInfo();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void ShowTutorial(FName Name);

private:
	TArray<TWeakObjectPtr<UObjectOnMapComponent>> EnemyIconComponents;
	bool bHudShown = true;
	bool bTextsShown = true;
	bool bOverlaysShown = true;
	// The callback of the option list shown now.
	FOnDialogueOptionChosen Delegate;

public:
	// What was just picked up; the player context hides it during scripted scenes.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Backpack", meta = (BindWidgetOptional))
	TObjectPtr<ULootInfo> LootInfo;

	// The objective markers go back to the HUD's own visibility mode.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Objectives")
	void RestoreObjectiveMarkersVisibilityMode();

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Objectives")
	void ShowObjectiveMarkers(bool bShow);

public:
	// The healing input found no healing item.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void ShowNoDefensiveItem();

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Takedown")
	void OnTakedownPossibilityShown(bool bShow);

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Minimap")
	void RemoveFromMinimap(int32 ID, UObjectOnMapComponent* ObjectToRemove);

public:
	// ---- Dialogue ----

	// The dialogue players whose subtitles compete for the HUD.
	FDialogueTextArbiter DialogueTextArbiter;

	// The radio transmission's speaker.
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Dialogue", meta = (BindWidgetOptional))
	TObjectPtr<URadioMessage> WB_RadioMessage;

	URadioMessage* GetRadioMessage() const { return WB_RadioMessage; }

	// Keeps the callback and hands the options to the blueprint.
	UFUNCTION(BlueprintCallable, Category = "HUD|Dialogue")
	void ShowOptionsToChoose(const TArray<FDialogueOption>& Options, const FOnDialogueOptionChosen& InDelegate);

	UFUNCTION(BlueprintCallable, Category = "HUD|Dialogue")
	void SelectDialogueOption(const TArray<FText>& Options, const FOnDialogueOptionChosen& InDelegate);

	// Runs the stored callback (again on every call) while its object lives.
	UFUNCTION(BlueprintCallable, Category = "HUD|Dialogue")
	void ChooseOption(int32 Option);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Dialogue")
	void ShowOptionsToChoose_Internal(const TArray<FDialogueOption>& Options);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Dialogue")
	void SelectDialogueOption_Internal(const TArray<FText>& Options);

	// The subtitle the arbiter chose; empty texts and DisplayTime -1 take it down.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Dialogue")
	void ShowDialogueText(const FText& Text, const FText& Speaker, FColor Color, bool bIsPlayer, float DisplayTime);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Dialogue")
	void ShowDialogueWindow(bool bShow);

	// ---- Colours the blueprint uses ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Colors")
	FLinearColor MainQuestColor = FLinearColor::White;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Colors")
	FLinearColor SideQuestColor = FLinearColor::White;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Colors")
	FLinearColor EnemyColor = FLinearColor::White;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Colors")
	FLinearColor AllyColor = FLinearColor::White;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Colors")
	FLinearColor CustomMarkerColor = FLinearColor::White;

	UPROPERTY(BlueprintReadWrite, Category = "HUD")
	bool bIsPernamentlyHidden = false;

	// ---- Markers ----

	// Markers the blueprint manages (the custom marker, explosion warnings).
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Markers")
	TArray<TObjectPtr<AUI3DActor>> HudMarkers;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Markers")
	TObjectPtr<AActor> LastActiveExplodingActor;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "HUD|Markers")
	FOnObjectiveMarkersSpawned OnObjectiveMarkersSpawned;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "HUD|Damage")
	FOnDamageDealedToEnemy OnDamageDealedToEnemyDelegate;

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Markers")
	void SetCustomMarker(AActor* Actor);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Markers")
	void Create3DObjectiveMarker();

	// ---- Bound children ----

	UPROPERTY(BlueprintReadWrite, Category = "HUD", meta = (BindWidgetOptional))
	TObjectPtr<UCurrentObjectiveInfo> CurrentObjectiveInfo;

	// The hit marker, faded out every frame.
	UPROPERTY(BlueprintReadWrite, Category = "HUD", meta = (BindWidgetOptional))
	TObjectPtr<UImage> ImageDamageDealedIndicator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TObjectPtr<UFont> MainFont;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Dialogue", meta = (BindWidgetOptional))
	TObjectPtr<UDialogueWindow> DialogueWindow;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Dialogue", meta = (BindWidgetOptional))
	TObjectPtr<UDialogueEditorScenePreviewWidget> DialogueEditorScenePreview;

	UPROPERTY(BlueprintReadWrite, Category = "HUD", meta = (BindWidgetOptional))
	TObjectPtr<UOverlay> MainOverlay;

	// Stays visible while the HUD is hidden.
	UPROPERTY(BlueprintReadWrite, Category = "HUD", meta = (BindWidgetOptional))
	TObjectPtr<UCanvasPanel> CanvasPanelAlwaysVisible;

	// ---- Further blueprint events others raise ----

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Minimap")
	void AddToMinimap(UObjectOnMapComponent* ObjectOnMapComponent, UTexture2D* Icon, bool bStayOnEdge, bool bShowOnlyOnEdge, bool bIsArea,
		float AreaRadius, EMapPOIType Type, FLinearColor CustomColor, int32& ID);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Minimap")
	void ChangeMinimapItemIcon(int32 ID, UTexture2D* NewIcon, const FString& Action);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Minimap")
	void ShowMinimapItem(int32 ID, bool bVisible);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void ShowNoAmmo();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void ShowNoOffensiveItem();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void ShowWeaponOverheated();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void SetHudPernamentlyHidden(bool bNewHidden);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void ShowErrorMessage(const FText& Message);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void ShowHint(FName Hint, float DisplayTime);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Texts")
	void ShowQueuedInfoTextCenter(const FText& Line1, const FText& Line2, USoundBase* NotificationSound);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Texts")
	void ShowQueuedInfoTextMiddleLeft(const FText& Text, UTexture2D* Texture);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Texts")
	void ShowQueuedInfoTextUpperLeft(const FText& Text);

	// Drops every icon entry of that map-presence component.
	void UnregisterTrackedActor(UObjectOnMapComponent* Component);

protected:
	void NativeOnInitialized() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

public:
	// Off screen, the HUD's timers stop too.
	void RemoveFromParent() override;

	// How fast the hit marker fades, in opacity per second.
	static constexpr float HitMarkerFadeSpeed = 5.0f;

public:
	// ---- Objectives: the HUD follows the objectives manager's events ----

	void NativeConstruct() override;
	void NativeDestruct() override;

	// The manager's events: a change clears the objective's markers and marks its targets again;
	// completion and failure only clear them.
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Objectives")
	void OnObjectiveActivated(AObjective* Objective);
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Objectives")
	void OnObjectiveCompleted(AObjective* Objective);
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Objectives")
	void OnObjectiveFailed(AObjective* Objective);
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Objectives")
	void OnObjectiveStageChanged(AObjective* Objective, int32 OldStage, int32 NewStage);
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Objectives")
	void OnObjectiveTracked(AObjective* Objective, bool bTracked);
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Objectives")
	void OnObjectiveTrackedActorsChanged(AObjective* Objective);

	// Asks the objective panels to show the objective's info again.
	UFUNCTION(BlueprintCallable, Category = "HUD|Objectives")
	void RefreshObjectiveInfo(TSubclassOf<AObjective> Objective);

	// Marks the targets of every active objective of the objectives manager, in its order; markers
	// already there stay (a loaded game calls it once its objectives are back).
	void TrackActiveObjectives();
	// Lists the objective and puts a marker on each of its targets; while its current stage is
	// played on another map, also one on every end-of-map trigger that shows an icon.
	void TrackObjectiveTargets(AObjective* Objective);
	// Destroys the objective's markers and drops them from AllObjectiveMarkers.
	void ClearObjectiveTargets(AObjective* Objective);

	// Spawns a marker for Target (aimed at it with bAttach, placed on it in any case) and
	// registers it with the objective; null while the world is torn down or without a marker class.
	AUI3DActor* SpawnObjectiveMarker(bool bTracked, AObjective* Objective, bool bPrimary, AActor* Target, bool bAttach);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD|Objectives")
	UCompassWidget* GetCompassWidget() const { return CompassWidget; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD|Objectives")
	UCanvasPanel* GetCanvasPanelObjectiveMarkers() const { return CanvasPanelObjectiveMarkers; }

	// One more (or one fewer, not below 0) request for the compass's area-of-investigation
	// elements; shown while any is held.
	void ChangeAreaOfInvestigationRequests(bool bEnable);
	int32 GetAreaOfInvestigationRequests() const { return AreaOfInvestigationRequests; }

	const TArray<TWeakObjectPtr<AObjective>>& GetShownObjectives() const { return ShownObjectives; }

	// Map objects the HUD draws; a dead character's icon leaves the list.
	void AddMapObject(UObjectOnMapComponent* Component);
	void RemoveMapObject(UObjectOnMapComponent* Component);
	const TArray<TWeakObjectPtr<UObjectOnMapComponent>>& GetMapObjects() const { return MapObjects; }

	UPROPERTY(EditDefaultsOnly, Category = "HUD|Objectives")
	TSubclassOf<AUI3DActor> ObjectiveTargetActorClass;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Objectives", meta = (BindWidgetOptional))
	TObjectPtr<UCompassWidget> CompassWidget;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Objectives", meta = (BindWidgetOptional))
	TObjectPtr<UCanvasPanel> CanvasPanelObjectiveMarkers;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Objectives")
	TArray<TObjectPtr<AUI3DActor>> AllObjectiveMarkers;

private:
	void BindObjectiveEvents(bool bBind);
	// Clears, then marks again.
	void RetrackObjective(AObjective* Objective);

	TArray<TWeakObjectPtr<AObjective>> ShownObjectives;
	TArray<TWeakObjectPtr<UObjectOnMapComponent>> MapObjects;
	int32 AreaOfInvestigationRequests = 0;
};
