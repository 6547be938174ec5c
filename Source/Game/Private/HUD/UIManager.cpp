/*
 * Turns input markers in texts into key icons or key names, opens menu and pad windows, and shows
 * approval and prompt notices on the HUD. A text is split at its markers, its styles are closed
 * and reopened around them, and each marker is then replaced using the gamepad preset or the
 * player's key mappings. Approval changes pick a table row that fits the character and the last
 * dialogue choice, and its wording goes through ShowNotice like the prompts do. The tables come
 * from the store on the game state, and a missing table ends the lookup without an error. A flag
 * shared by the approval handler and the dialogue's end event limits how many approval notices one
 * dialogue shows.
 */
#include "HUD/UIManager.h"

#include "Blueprint/UserWidget.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyViewportClient.h"
#include "Core/Input/GamePadPreset.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/DialogueTimeline.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/ApprovalInfo.h"
#include "HUD/ArticyApprovalLocalizationRow.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "HUD/KeyWithDisplayName.h"
#include "HUD/Markers/IconWidgetManager.h"
#include "HUD/Menus/MenuWindowUserWidget.h"
#include "HUD/Menus/PadDisconnectionWindowBase.h"
#include "HUD/UIPrompts.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"

namespace UIManagerPrivate
{
const UDataTableStore* GetStore(const UObject* Context)
{
	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(Context);
	return State ? State->DataTableStore.Get() : nullptr;
}

// " width=\"W\" height=\"H\"" for the sizes that are set (-1: the image's own).
FString SizeAttributes(int32 Width, int32 Height)
{
	// Each attribute brings its own leading space because ImageTag puts the result straight after
	// the id's closing quote. Width 32 with height -1 gives only the width attribute, and -1 for
	// both gives an empty string.
	FString Result;
	if (Width != -1)
	{
		Result += FString::Printf(TEXT(" width=\"%d\""), Width);
	}
	if (Height != -1)
	{
		Result += FString::Printf(TEXT(" height=\"%d\""), Height);
	}
	return Result;
}

FString ImageTag(const FString& Id, const FString& Size)
{
	return FString::Printf(TEXT("<img id=\"%s\"%s/>"), *Id, *Size);
}

// Splits at the markers: plain text, "[Action]", plain text, ... (empty pieces kept for now).
TArray<FString> SplitAtMarkers(const FString& Text)
{
	TArray<FString> Pieces;
	FString Rest = Text;
	// "Press [Jump] now" becomes "Press ", "[Jump]" and " now". "[Jump]" alone becomes an empty
	// piece, the marker and another empty piece, so text and markers alternate, starting and
	// ending with text.
	for (;;)
	{
		const int32 Open = Rest.Find(TEXT("["));
		// The search for the closing bracket starts at the opening one, so a stray "]" earlier in
		// the text does not end a marker.
		const int32 Close = Open == INDEX_NONE ? INDEX_NONE : Rest.Find(TEXT("]"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Open);
		if (Open == INDEX_NONE || Close == INDEX_NONE)
		{
			break;
		}
		Pieces.Add(Rest.Left(Open));
		Pieces.Add(Rest.Mid(Open, Close - Open + 1));
		Rest = Rest.Mid(Close + 1);
	}
	Pieces.Add(Rest);
	return Pieces;
}

// A style open when a marker interrupts it is closed before the marker and opened again after it.
void CarryStyles(TArray<FString>& Pieces)
{
	// Slate's rich text has no nested tags, so an image tag cannot sit inside an open style. Take
	// a Blue style opened before [Jump] and closed after it: the first piece has one tag, gets a
	// closing tag and leaves Blue pending; the piece after the marker starts with Blue again, now
	// counts two tags and leaves nothing pending.
	FString PendingTag;
	for (FString& Piece : Pieces)
	{
		// Markers are passed over with the pending tag untouched, so it reaches the next text
		// piece. An empty piece between two markers also takes the tag, closes it and hands it on.
		if (Piece.Contains(TEXT("[")))
		{
			continue;
		}
		if (!PendingTag.IsEmpty())
		{
			Piece = PendingTag + Piece;
			PendingTag.Reset();
		}
		FString PendingName;
		int32 Count = 0;
		int32 From = 0;
		for (;;)
		{
			const int32 Open = Piece.Find(TEXT("<"), ESearchCase::CaseSensitive, ESearchDir::FromStart, From);
			const int32 Close = Open == INDEX_NONE ? INDEX_NONE : Piece.Find(TEXT(">"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Open);
			if (Close == INDEX_NONE)
			{
				break;
			}
			const FString Tag = Piece.Mid(Open + 1, Close - Open - 1);
			++Count;
			if (Tag.Contains(TEXT("/")))
			{
				PendingName.Reset();
			}
			else
			{
				PendingName = Tag;
			}
			// Tags are counted as pairs of opening and closing, so after an even number no style
			// is taken to be open.
			if (Count % 2 == 0)
			{
				PendingName.Reset();
			}
			From = Close + 1;
		}
		if (Count % 2 == 1 && !PendingName.IsEmpty())
		{
			Piece += TEXT("</>");
			PendingTag = TEXT("<") + PendingName + TEXT(">");
		}
	}
}
} // namespace UIManagerPrivate

AUIManager::AUIManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	IconWidgetManager = CreateDefaultSubobject<UIconWidgetManager>(TEXT("IconWidgetManager"));
	// Default words for the press and hold hints, which InterpretInputActionText puts before the
	// icons when asked to.
	TextForHold = FText::FromString(TEXT("Hold"));
	TextForPress = FText::FromString(TEXT("Press"));
}

void AUIManager::ClearHud()
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0));
	if (Character && Character->FPPHUDWidget)
	{
		Character->FPPHUDWidget->ShowWeaponCircle(false, false);
	}
}

// Appends to both arrays in step: the key at an index belongs to the action at the same index, and
// InterpretInputActionText relies on that. Without settings, table or preset row nothing is added.
// The arrays are not emptied first, so callers pass in fresh ones.
void AUIManager::GetGamepadActionsAndKeys(TArray<FKeyHoldData>& Keys, TArray<FName>& Actions) const
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const UDataTableStore* Store = UIManagerPrivate::GetStore(this);
	const UDataTable* Presets = Store ? Store->GamepadPresets.Get() : nullptr;
	if (!Settings || !Presets)
	{
		return;
	}
	// Preset rows are named after the preset's number, so preset value 2 reads the row named "2".
	const FGamePadPreset* Preset = Presets->FindRow<FGamePadPreset>(FName(*FString::FromInt(Settings->GetGamepadPresetValue())), FString());
	if (!Preset)
	{
		return;
	}
	// The order the texts' lookups walk; the free camera and the HUD toggle are not offered.
	const FGamepadKeySetting* Listed[] = {&Preset->Activate, &Preset->Aim, &Preset->Crouch, &Preset->DetectiveMode, &Preset->Flashlight,
		&Preset->Grenade, &Preset->GrenadeChange, &Preset->Healing, &Preset->HealingItemChange, &Preset->InGameMenu, &Preset->Inventory,
		&Preset->Jump, &Preset->Map, &Preset->MeleeAttack, &Preset->NextWeapon, &Preset->Reload, &Preset->Shoot, &Preset->Skip,
		&Preset->Sprint, &Preset->WeaponCircle, &Preset->TakeAPhoto, &Preset->VRButtonA, &Preset->VRButtonB, &Preset->VRButtonY,
		&Preset->VRLeftGripAction, &Preset->VRLeftTriggerAction, &Preset->VRRightGripAction, &Preset->VRRightTriggerAction,
		&Preset->VRRotateLeft, &Preset->VRRotateRight, &Preset->VRTakePhoto, &Preset->Grab, &Preset->ReleaseThrowing, &Preset->Dash,
		&Preset->ShockWave, &Preset->Shield, &Preset->SlomoBulletTime, &Preset->NightVisionMode, &Preset->CycleFireMode, &Preset->Skills,
		&Preset->ExitCSI};
	for (const FGamepadKeySetting* Setting : Listed)
	{
		FKeyHoldData& Entry = Keys.AddDefaulted_GetRef();
		Entry.Key = Setting->Key;
		Entry.bHold = Setting->bHold;
		Actions.Add(Setting->Name);
	}
}

FText AUIManager::GetKeyLocalizableName(const FKey& Key) const
{
	const UDataTableStore* Store = UIManagerPrivate::GetStore(this);
	const UDataTable* Names = Store ? Store->KeysWithDisplayNames.Get() : nullptr;
	if (!Names)
	{
		return FText::GetEmpty();
	}
	// Goes through the rows in order and takes the first whose key has the same name. Empty text
	// means no table or no such row, and InterpretInputActionText then leaves the key out.
	TArray<FKeyWithDisplayName*> Rows;
	Names->GetAllRows(FString(), Rows);
	for (const FKeyWithDisplayName* Row : Rows)
	{
		if (Row && Row->Key.GetFName() == Key.GetFName())
		{
			return Row->DisplayName;
		}
	}
	return FText::GetEmpty();
}

void AUIManager::HidePadDisconnectedWindow(FKey KeySendOnWindowShow)
{
	if (PadDisconnectedWidget)
	{
		// The window is handed the key as if it had been pressed and reacts to it itself. The
		// pointer is kept, so the next ShowPadDisconnectedWindow uses the same widget again.
		PadDisconnectedWidget->OnPadPressed(0, KeySendOnWindowShow);
	}
}

FString AUIManager::GetGamepadIconId(const FKey& Key) const
{
	const UMyGameInstance* Instance = UGlobalFunctionLibrary::GetMyGameInstance(this);
	const FGamepadImagePair* Pair = Instance ? Instance->GamepadIconsMapping.Find(Key) : nullptr;
	if (!Pair)
	{
		return FString();
	}
	// Every gamepad type other than PlayStation gets the Xbox icon. The texture's asset name
	// serves as the image id, so renaming the asset changes the id written into the text.
	const UTexture2D* Icon = UGlobalFunctionLibrary::GetCurrentGamepadType(this) == EGamepadType::PlayStation ? Pair->PSIcon.Get() : Pair->XBoxIcon.Get();
	return Icon ? Icon->GetName() : FString();
}

FText AUIManager::InterpretInputActionText(const FText& Text, bool bShowPressHold, bool bAlwaysGamepadIcons, bool bAlwaysKeyboardText,
	bool bShowOnlyFirstInput, int32 CustomImageWidth, int32 CustomImageHeight)
{
	// The styles have to be carried while the brackets are still there, since CarryStyles tells
	// markers from text by them; the loop below strips them.
	TArray<FString> Pieces = UIManagerPrivate::SplitAtMarkers(Text.ToString());
	UIManagerPrivate::CarryStyles(Pieces);

	TArray<FInterpretedTextInfo> Infos;
	for (const FString& Piece : Pieces)
	{
		FInterpretedTextInfo Info;
		if (Piece.Contains(TEXT("[")))
		{
			Info.Type = EMarkType::VE_InputAction;
			// Drops the two brackets: "[Jump]" is 6 characters long, so 4 are taken from position
			// 1, giving "Jump".
			Info.Text = Piece.Mid(1, Piece.Len() - 2);
		}
		else
		{
			Info.Text = Piece;
		}
		if (!Info.Text.IsEmpty())
		{
			Infos.Add(Info);
		}
	}

	const FString Size = UIManagerPrivate::SizeAttributes(CustomImageWidth, CustomImageHeight);
	// Forced gamepad icons win over the device in use. The forced keyboard text is looked at only
	// in the keyboard branch, so it does not switch this off.
	const bool bGamepad = bAlwaysGamepadIcons || UGlobalFunctionLibrary::IsUsingController(this);
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const UDataTableStore* Store = UIManagerPrivate::GetStore(this);
	const UDataTable* Images = Store ? Store->RichtTextImages.Get() : nullptr;

	FString Result;
	bool bResolved = false;
	for (const FInterpretedTextInfo& Info : Infos)
	{
		if (Info.Type == EMarkType::VE_NONE)
		{
			Result += Info.Text;
			continue;
		}
		if (bGamepad)
		{
			TArray<FKeyHoldData> Keys;
			TArray<FName> Actions;
			GetGamepadActionsAndKeys(Keys, Actions);
			// The first match wins, so if two settings of the preset carry the same action name,
			// the one listed earlier supplies the key. An action that is not listed adds nothing
			// to the result.
			const int32 Index = Actions.IndexOfByKey(FName(*Info.Text));
			if (Index == INDEX_NONE)
			{
				continue;
			}
			bResolved = true;
			const FString Tag = UIManagerPrivate::ImageTag(GetGamepadIconId(Keys[Index].Key), Size);
			if (bShowPressHold)
			{
				Result += (Keys[Index].bHold ? TextForHold : TextForPress).ToString();
			}
			Result += Tag;
			continue;
		}
		const TArray<FKey> Mapped = Settings ? Settings->GetKeyMappings(FName(*Info.Text), false, 1.f) : TArray<FKey>();
		if (!Mapped.IsEmpty())
		{
			bResolved = true;
			bool bFirst = true;
			for (const FKey& Key : Mapped)
			{
				FString Entry;
				// A key gets an image only if the image table has a row with the key's name.
				// Otherwise, or with keyboard text forced, its display name is written in the Blue
				// style.
				if (Images && Images->FindRowUnchecked(Key.GetFName()) && !bAlwaysKeyboardText)
				{
					Entry = UIManagerPrivate::ImageTag(Key.GetFName().ToString(), Size);
				}
				else
				{
					const FString Name = GetKeyLocalizableName(Key).ToString();
					if (!Name.IsEmpty() && !Name.Equals(TEXT("None"), ESearchCase::IgnoreCase))
					{
						Entry = TEXT("<Blue>[") + Name + TEXT("]</>");
					}
				}
				if (Entry.IsEmpty())
				{
					continue;
				}
				// Several keys are joined with a slash, as in [Space]/[Enter]. The flag falls only
				// once an entry is written, so skipped keys leave no slash at the front, and
				// bShowOnlyFirstInput stops at the first key that can be shown rather than the
				// first one mapped.
				Result += bFirst ? Entry : TEXT("/") + Entry;
				bFirst = false;
				if (bShowOnlyFirstInput)
				{
					break;
				}
			}
		}
		// Keyboard keys have no hold form; the word goes in front of all built so far.
		if (bShowPressHold)
		{
			Result = TextForPress.ToString() + TEXT(" ") + Result;
		}
	}
	// When no marker was resolved, or there was none, the caller gets its own text back, which
	// keeps its localization data; text built from a string has none.
	return bResolved ? FText::FromString(Result) : Text;
}

bool AUIManager::IsImmersiveModeActive() const
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	return Settings && Settings->GetImmersivePresetValue() == 1;
}

void AUIManager::ShowConsoleAccountValidation()
{
	UWorld* World = GetWorld();
	UMyGameInstance* Instance = World ? Cast<UMyGameInstance>(World->GetGameInstance()) : nullptr;
	if (!Instance)
	{
		return;
	}
	if (UMyViewportClient* Client = GEngine ? Cast<UMyViewportClient>(GEngine->GameViewport) : nullptr)
	{
		// The flag is raised before the level change is requested. A missing viewport client does
		// not hold up the change.
		Client->bInitialScreenOn = true;
	}
	if (AMyGameMode* Mode = UGlobalFunctionLibrary::GetMyGameMode(this))
	{
		Mode->GoToLevel(FName(*Instance->StartingLevelName));
	}
}

UMenuWindowUserWidget* AUIManager::ShowMenuUserWidget(UMenuUserWidget* Parent, TSubclassOf<UMenuWindowUserWidget> MenuUserWidgetClass, bool bSetInputModeUIOnly)
{
	APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0);
	UClass* Class = MenuUserWidgetClass.Get();
	// All checks come before the widget is created, so a null result means that no window was
	// shown.
	if (!Class || !Class->IsChildOf(UMenuWindowUserWidget::StaticClass()) || !Player)
	{
		return nullptr;
	}
	UMenuWindowUserWidget* Window = Cast<UMenuWindowUserWidget>(CreateWidget<UUserWidget>(Player, Class));
	if (!Window)
	{
		return nullptr;
	}
	Window->ShowWindow(Parent, 0);
	if (bSetInputModeUIOnly)
	{
		// UI-only input stops the game from receiving the player's input. This method does not
		// restore the earlier mode, so whoever closes the window has to.
		FInputModeUIOnly Mode;
		Mode.SetWidgetToFocus(Window);
		Mode.SetLockMouseToViewportBehavior(EMouseLockMode::DoNotLock);
		Player->SetInputMode(Mode);
	}
	return Window;
}

void AUIManager::ShowPadDisconnectedWindow(TSubclassOf<UPadDisconnectionWindowBase> PadDisconnectedWindowClass)
{
	APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0);
	if (!Player)
	{
		return;
	}
	UClass* Class = PadDisconnectedWindowClass.Get();
	// Only one disconnection window is made. While it is held, later calls show that one again,
	// even if they pass another class.
	if (Class && Class->IsChildOf(UPadDisconnectionWindowBase::StaticClass()) && !PadDisconnectedWidget)
	{
		PadDisconnectedWidget = Cast<UPadDisconnectionWindowBase>(CreateWidget<UUserWidget>(Player, Class));
	}
	if (PadDisconnectedWidget)
	{
		// The high Z order puts the window above everything added to the viewport with a lower
		// one.
		PadDisconnectedWidget->AddToViewport(1000);
		FInputModeUIOnly Mode;
		Mode.SetWidgetToFocus(PadDisconnectedWidget);
		Mode.SetLockMouseToViewportBehavior(EMouseLockMode::DoNotLock);
		Player->SetInputMode(Mode);
	}
}

// Picks the row whose wording suits the character and the last choice. Names are compared without
// regard to case, and each "specific" flag that is set demands a match, while an unset one accepts
// anything. Returns null when no row is eligible.
const FArticyApprovalLocalizationRow* AUIManager::PickApprovalRow(const TArray<FArticyApprovalLocalizationRow*>& Rows, const FString& CharacterName,
	FName DialogueId, FName SequenceName, int32 OptionIndex) const
{
	const FArticyApprovalLocalizationRow* Best = nullptr;
	auto FullyMatching = [&](const FArticyApprovalLocalizationRow* Row)
	{
		return Row->bSpecificDialogue && Row->bSpecificSequence && Row->bSpecificChosenOption && Row->ArticyDialogueId == DialogueId
			&& Row->SequenceName == SequenceName && Row->ChosenOptionIndex == OptionIndex;
	};
	for (const FArticyApprovalLocalizationRow* Row : Rows)
	{
		if (!Row || !Row->CharacterName.ToString().Equals(CharacterName, ESearchCase::IgnoreCase))
		{
			continue;
		}
		if ((Row->bSpecificDialogue && Row->ArticyDialogueId != DialogueId) || (Row->bSpecificSequence && Row->SequenceName != SequenceName)
			|| (Row->bSpecificChosenOption && Row->ChosenOptionIndex != OptionIndex))
		{
			continue;
		}
		// The last eligible row wins, unless a fully specific row has matched already.
		if (!Best || !FullyMatching(Best))
		{
			Best = Row;
		}
	}
	return Best;
}

void AUIManager::OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points)
{
	// Points reported while the block is up get no notice, and nothing is stored to show them
	// later.
	if (bApprovalHUDBlocked)
	{
		return;
	}
	FString Message = CharacterName + TEXT(" ");
	const UDataTableStore* Store = UIManagerPrivate::GetStore(this);
	const UDataTable* Table = Store ? Store->ArticyApprovalLocalization.Get() : nullptr;
	if (!Table)
	{
		return;
	}
	TArray<FArticyApprovalLocalizationRow*> Rows;
	Table->GetAllRows(TEXT("UIManager::OnApprovalRatingPointsAdded"), Rows);

	// These values stay when no dialogue is running or a link from player to scene to speaker is
	// missing. Rows tied to a real dialogue, sequence or option then do not match, which leaves
	// the general ones.
	FName DialogueId = NAME_None;
	FName SequenceName = NAME_None;
	int32 OptionIndex = -1;
	TSet<int32> CharacterIds;
	const UDialoguePlayerComponent* DialoguePlayer = UGlobalFunctionLibrary::GetDialoguePlayerComponent(this);
	const ADialogueScene* Scene = DialoguePlayer ? DialoguePlayer->GetCurrentScene() : nullptr;
	const AActor* Speaker = Scene ? Scene->GetMainSpeaker() : nullptr;
	if (UDialogueInteractiveComponent* Dialogue = Speaker ? Speaker->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr)
	{
		// The notice in hand still shows; the next ones wait for the dialogue's end.
		bApprovalHUDBlocked = Dialogue->bShowApprovalHUDOnce;
		// Unique binding keeps several notices in one dialogue from adding the same handler again.
		Dialogue->OnDialogueEndedEvent.AddUniqueDynamic(this, &AUIManager::UnblockApprovalHUD);
		const UClass* DataClass = Dialogue->GetCurrentDialogue().Get();
		const AInteractiveDialogueData* Data = DataClass ? Cast<AInteractiveDialogueData>(DataClass->GetDefaultObject()) : nullptr;
		if (Data)
		{
			if (const UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this))
			{
				DialogueId = Progression->LastChoiceDialogueId;
				SequenceName = Progression->LastChoiceFlowElement;
				OptionIndex = Progression->LastChoiceOption;
			}
			// Gathers the speakers of all sequences in the dialogue, so the wording can later tell
			// a character who takes part from one who is absent.
			for (const FDialogueTimeline& Sequence : Data->GetAllSequences())
			{
				for (const FDialogueTimelineTextEvent& Line : Sequence.TextEvents)
				{
					CharacterIds.Add(Line.SpeakerID);
				}
			}
		}
	}

	const FArticyApprovalLocalizationRow* Row = PickApprovalRow(Rows, CharacterName, DialogueId, SequenceName, OptionIndex);
	if (!Row)
	{
		return;
	}
	// An empty override normally falls through to the built wording. With
	// bForceCustomEmptyDescriptions set it is used as it is, the message becomes empty and the
	// last check shows nothing, so a row can silence its notice.
	if (Points > 0 && (!Row->OverridenApprovalPositiveText.IsEmpty() || Row->bForceCustomEmptyDescriptions))
	{
		Message = Row->OverridenApprovalPositiveText.ToString();
	}
	else if (Points < 0 && (!Row->OverridenApprovalNegativeText.IsEmpty() || Row->bForceCustomEmptyDescriptions))
	{
		Message = Row->OverridenApprovalNegativeText.ToString();
	}
	else
	{
		// The name passed in is the fallback; the character mapping's name replaces it when the
		// row's character id is found.
		FString Name = Message;
		if (const UDataTable* Mappings = Store->ArticyCharacterMappings.Get())
		{
			TArray<FArticyCharacterMappingsRow*> Characters;
			Mappings->GetAllRows(FString(), Characters);
			for (const FArticyCharacterMappingsRow* Character : Characters)
			{
				if (Character && Character->UniqueId == Row->AssociatedCharacterID)
				{
					Name = Character->CharacterName.ToString();
					break;
				}
			}
		}
		// Outside a dialogue there is no speaker list, so the character counts as present. Present
		// characters are named before the text, absent ones after it.
		const bool bPresent = DialogueId.IsNone() || CharacterIds.Contains(Row->AssociatedCharacterID);
		// Zero points match neither override test above, so they end up here and share the
		// negative wording.
		if (Points <= 0)
		{
			Message = bPresent ? Name + TEXT(" ") + ApprovalNegativeText.ToString() : ApprovalAbsentNegativeText.ToString() + TEXT(" ") + Name;
		}
		else
		{
			Message = bPresent ? Name + TEXT(" ") + ApprovalPositiveText.ToString() : ApprovalAbsentPositiveText.ToString() + TEXT(" ") + Name;
		}
	}
	if (!Message.IsEmpty())
	{
		ShowNotice(FText::FromString(Message));
	}
}

// Called through a dynamic delegate, which finds its target by function name, so this has to
// remain a UFUNCTION.
void AUIManager::UnblockApprovalHUD()
{
	bApprovalHUDBlocked = false;
}

// Approval changes and prompts share this one list on the HUD. Without a HUD or its list the
// notice is dropped.
void AUIManager::ShowNotice(const FText& Text) const
{
	const UHUDWidget* HUD = UGlobalFunctionLibrary::GetHUD(this);
	if (UApprovalInfo* Notices = HUD ? HUD->WB_ApprovalInfo.Get() : nullptr)
	{
		Notices->AddInfo(Text);
	}
}

void AUIManager::ShowPromptUIText(const FString& PromptName)
{
	const FUIPrompts* Row = FindPromptRow(PromptName);
	if (Row && !Row->UIPromptText.IsEmpty())
	{
		ShowNotice(Row->UIPromptText);
	}
}

const FUIPrompts* AUIManager::FindPromptRow(const FString& PromptName) const
{
	// Without this check an empty name would match any row whose command text is empty.
	if (PromptName.IsEmpty())
	{
		return nullptr;
	}
	const UDataTableStore* Store = UIManagerPrivate::GetStore(this);
	const UDataTable* Prompts = Store ? Store->UIPromptsDataTable.Get() : nullptr;
	if (!Prompts)
	{
		return nullptr;
	}
	TArray<FUIPrompts*> Rows;
	Prompts->GetAllRows(TEXT("UIManager::ShowPromptUIText"), Rows);
	// Returns the first row whose command text matches exactly, including case. The array holds
	// pointers into the data table, so the result belongs to the table and should be used at once
	// rather than kept.
	FUIPrompts* const* Row = Rows.FindByPredicate([&PromptName](const FUIPrompts* Candidate)
	{
		return Candidate && Candidate->InstructionCommandText.Equals(PromptName, ESearchCase::CaseSensitive);
	});
	return Row ? *Row : nullptr;
}
