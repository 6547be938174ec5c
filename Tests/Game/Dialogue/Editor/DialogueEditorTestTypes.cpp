/*
 * Supplies in code what the editor tests would otherwise take from content: dialogue data, a scene
 * with cameras, a game mode and the widgets' designer trees. Tests steer it through the
 * function-local statics in EditorFixtures, which the handlers installed by RegisterHandlers read
 * or write when the editor calls a blueprint function. Calls that would change content are
 * appended to Log instead. Widget names tie the parts together: NativeOnInitialized builds a tree
 * under fixed names, and the getters find widgets by those same names. RegisterHandlers therefore
 * has to run before a test relies on a getter's answer.
 */
#include "DialogueEditorTestTypes.h"

#include "Blueprint/WidgetTree.h"
#include "Camera/CameraComponent.h"
#include "CineCamera/CineCameraComponent.h"
#include "Components/Button.h"
#include "Components/CheckBox.h"
#include "Components/ComboBoxString.h"
#include "Components/EditableTextBox.h"
#include "Components/HorizontalBox.h"
#include "Components/Image.h"
#include "Components/ScrollBox.h"
#include "Components/SpinBox.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/DataTable.h"

namespace EditorFixtures
{
// Built on first use and handed out by reference, so callers append to or reset the one shared
// list. It outlives a single test, and a test that compares the whole list needs it empty at the
// start.
TArray<FString>& Log()
{
	static TArray<FString> Entries;
	return Entries;
}

// Starts at the first sequence of AEditorTestDialogue, so the editor's getter names an existing
// sequence without any set-up.
FName& CurrentSequence()
{
	static FName Name(TEXT("Intro"));
	return Name;
}

// Index of the camera shot that GetSelectedBlockID reports; 0 is the first shot. A test selecting
// another stored shot has to set this as well as the block.
int32& SelectedCameraBlock()
{
	static int32 Block = 0;
	return Block;
}

// Returns a reference to the pointer itself so that a test can assign a class in the middle of a
// run. Null stands for a game mode that names no widget class.
UClass*& EditorWidgetClass()
{
	static UClass* Class = nullptr;
	return Class;
}

TMap<const UObject*, TArray<FVector2D>>& TrackIntervals()
{
	static TMap<const UObject*, TArray<FVector2D>> Intervals;
	return Intervals;
}

// Adding a second value for the same picker replaces the first, so this holds the latest value and
// no history.
TMap<const UObject*, FName>& PickerValues()
{
	static TMap<const UObject*, FName> Values;
	return Values;
}

// Outer owns the new table. Row names equal the character names, while the id is a field of the
// row, so finding a name by id means searching the rows. Id 58, used by "Intro", has no row here
// and so stays without a name.
UDataTable* MakeCharacterTable(UObject* Outer)
{
	UDataTable* Table = NewObject<UDataTable>(Outer);
	// Has to precede AddRow: the table allocates and copies its rows by this struct.
	Table->RowStruct = FArticyCharacterMappingsRow::StaticStruct();
	for (const TPair<int32, const TCHAR*>& Entry : {TPair<int32, const TCHAR*>(1, TEXT("Player")), TPair<int32, const TCHAR*>(12, TEXT("Tomas")), TPair<int32, const TCHAR*>(57, TEXT("Mara"))})
	{
		FArticyCharacterMappingsRow Row;
		Row.UniqueId = Entry.Key;
		Row.CharacterName = FText::FromString(Entry.Value);
		Table->AddRow(FName(Entry.Value), Row);
	}
	return Table;
}

namespace
{
	// Finds a parameter or return value inside the raw parameter block by reflection: the function
	// on Context's class, then the property, then its address at the property's offset. Function
	// and Name must exist, because neither lookup is checked, and T must be the property's exact
	// type, because the memory is simply reinterpreted.
	template<typename T>
	T& Param(UObject* Context, const TCHAR* Function, const TCHAR* Name, void* Parms)
	{
		return *Context->FindFunction(Function)->FindPropertyByName(Name)->ContainerPtrToValuePtr<T>(Parms);
	}

	// The getter answers the widget of its tree named after it ("GetFadeInStartCheckBox" finds
	// "FadeInStartCheckBox").
	void TreeGetter(UClass* Class, const TCHAR* Function, const TCHAR* WidgetName)
	{
		// The handler keeps the two character pointers, not copies of the text, so both strings
		// must live as long as the class keeps the handler. String literals do; names put together
		// at run time need lasting storage.
		Class->SetFunctionHandler(Function, [Function, WidgetName](UObject* Context, void* Parms) {
			UWidgetTree* Tree = CastChecked<UUserWidget>(Context)->WidgetTree;
			// A widget without a tree answers null, as does a name that the tree lacks.
			Param<UWidget*>(Context, Function, TEXT("ReturnValue"), Parms) = Tree ? Tree->FindWidget(FName(WidgetName)) : nullptr;
		});
	}

	// Makes a plain widget inside the owner's tree and hangs it under Parent. Being attached
	// matters as much as being constructed, since the name lookup walks the tree down from its
	// root.
	template<typename T>
	T* Add(UUserWidget* Owner, UPanelWidget* Parent, const TCHAR* Name, UClass* Class = T::StaticClass())
	{
		T* Widget = Owner->WidgetTree->ConstructWidget<T>(Class, FName(Name));
		Parent->AddChild(Widget);
		return Widget;
	}

	// Counterpart of Add for nested user widgets. CreateWidget initializes the new widget, so its
	// own NativeOnInitialized has built its subtree before it is attached here. Names inside it
	// cannot clash with the owner's, as it has a tree of its own.
	template<typename T>
	T* AddUser(UUserWidget* Owner, UPanelWidget* Parent, const TCHAR* Name)
	{
		T* Widget = CreateWidget<T>(Owner, T::StaticClass(), FName(Name));
		Parent->AddChild(Widget);
		return Widget;
	}

	// Must come before the first Add in a widget: without a root the lookups by name have nothing
	// to walk. A vertical box serves as root because it takes any number of children.
	UVerticalBox* MakeRoot(UUserWidget* Owner)
	{
		UVerticalBox* Root = Owner->WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Root"));
		Owner->WidgetTree->RootWidget = Root;
		return Root;
	}
}

// The handlers sit on the UClass objects, not on widget instances, so one installation serves the
// widgets of all later tests. Those that depend on test state read the shared statics at call
// time, and a value changed afterwards is still seen.
void RegisterHandlers()
{
	static bool bDone = false;
	if (bDone)
	{
		return;
	}
	bDone = true;

	UClass* Editor = UEditorTestEditorWidget::StaticClass();
	// Derives the getter from the widget name: "TimelinesPanelWidget" is answered by
	// "GetTimelinesPanelWidget". A name listed here must also be built in
	// UEditorTestEditorWidget::NativeOnInitialized, or its getter answers null.
	for (const TCHAR* Name : {TEXT("ActiveCamerasScrollBox"), TEXT("CurrentCamerasComboBox"), TEXT("DialogueSequencesComboBox"), TEXT("DialogueStyleComboBox"),
			 TEXT("PlayerSnapStyleComboBox"), TEXT("FadeInTransitionTextBox"), TEXT("FadeInBlackScreenTextBox"), TEXT("FadeInBlackToNormalTextBox"),
			 TEXT("FadeOutTransitionTextBox"), TEXT("FadeOutBlackScreenTextBox"), TEXT("FadeOutBlackToNormalTextBox"), TEXT("ShouldUseDefaultFadeOptions"),
			 TEXT("FadeInStartCheckBox"), TEXT("FadeInEndCheckBox"), TEXT("FadeOutStartCheckBox"), TEXT("FadeOutEndCheckBox"),
			 TEXT("HideHUDAtEndDialogueCheckBox"), TEXT("TimelinesPanelWidget")})
	{
		// Static because TreeGetter's handlers keep pointers into these strings long after the
		// loop has ended.
		static TArray<FString> Functions;
		const FString& Function = Functions.Add_GetRef(FString(TEXT("Get")) + Name);
		TreeGetter(Editor, *Function, Name);
	}
	Editor->SetFunctionHandler(TEXT("GetCurrentSequenceID"), [](UObject* Context, void* Parms) {
		Param<FName>(Context, TEXT("GetCurrentSequenceID"), TEXT("ReturnValue"), Parms) = CurrentSequence();
	});
	Editor->SetFunctionHandler(TEXT("GetSelectedBlockID"), [](UObject* Context, void* Parms) {
		Param<int32>(Context, TEXT("GetSelectedBlockID"), TEXT("ReturnValue"), Parms) = SelectedCameraBlock();
	});
	// Nothing is drawn; the call leaves a trace with the length to two decimals, so a six-second
	// timeline logs "SetTimeline 6.00".
	Editor->SetFunctionHandler(TEXT("SetTimeline"), [](UObject* Context, void* Parms) {
		const FDialogueTimeline& Timeline = Param<FDialogueTimeline>(Context, TEXT("SetTimeline"), TEXT("Timeline"), Parms);
		Log().Add(FString::Printf(TEXT("SetTimeline %.2f"), Timeline.Length));
	});
	Editor->SetFunctionHandler(TEXT("UpdateCameraComboBoxInEditorMode"), [](UObject*, void*) { Log().Add(TEXT("UpdateCameraComboBoxInEditorMode")); });

	UClass* Panel = UEditorTestTimelinePanel::StaticClass();
	// Collects tracks by their class while walking the panel's tree, so a track added to the panel
	// later is reported without a change here.
	Panel->SetFunctionHandler(TEXT("GetTimelineWidgets"), [](UObject* Context, void* Parms) {
		TArray<USingleTimelineWidgetBase*> Tracks;
		CastChecked<UUserWidget>(Context)->WidgetTree->ForEachWidget([&Tracks](UWidget* Widget) {
			if (USingleTimelineWidgetBase* Track = Cast<USingleTimelineWidgetBase>(Widget))
			{
				Tracks.Add(Track);
			}
		});
		Param<TArray<USingleTimelineWidgetBase*>>(Context, TEXT("GetTimelineWidgets"), TEXT("ReturnValue"), Parms) = Tracks;
	});
	Panel->SetFunctionHandler(TEXT("UpdateCameraEventData"), [](UObject* Context, void* Parms) {
		const FDialogueTimelineCameraEvent& Event = Param<FDialogueTimelineCameraEvent>(Context, TEXT("UpdateCameraEventData"), TEXT("NewEventData"), Parms);
		const int32 Index = Param<int32>(Context, TEXT("UpdateCameraEventData"), TEXT("EventArrayIndex"), Parms);
		// The ids come from a set, whose order is not a promise; sorting makes the logged text the
		// same on each run.
		TArray<int32> Ids = Event.CameraIDToUse.Array();
		Ids.Sort();
		FString IdText;
		for (const int32 Id : Ids)
		{
			// The comma goes in front of an id once there is text: 2 and 3 give "2", then "2,3".
			// An empty set leaves "{}" in the log line.
			IdText += FString::Printf(TEXT("%s%d"), IdText.IsEmpty() ? TEXT("") : TEXT(","), Id);
		}
		Log().Add(FString::Printf(TEXT("UpdateCameraEventData %d {%s} selected %d speaker %d manual %d"), Index, *IdText, Event.CameraIDSelected, Event.SpeakerID,
			Event.bIsManuallyEdited ? 1 : 0));
	});

	UClass* Track = UEditorTestTrack::StaticClass();
	Track->SetFunctionHandler(TEXT("GetEventsSpaceArray"), [](UObject* Context, void* Parms) {
		const TArray<FVector2D>* Intervals = TrackIntervals().Find(Context);
		// A track that no test gave intervals reports an empty array, which means nothing on it is
		// occupied.
		Param<TArray<FVector2D>>(Context, TEXT("GetEventsSpaceArray"), TEXT("ReturnValue"), Parms) = Intervals ? *Intervals : TArray<FVector2D>();
	});
	Track->SetFunctionHandler(TEXT("GetSubID"), [](UObject* Context, void* Parms) {
		Param<int32>(Context, TEXT("GetSubID"), TEXT("ReturnValue"), Parms) = CastChecked<USingleTimelineWidgetBase>(Context)->GetTimelineID();
	});
	Track->SetFunctionHandler(TEXT("GetTimelineLength"), [](UObject* Context, void* Parms) {
		// Fixed, and not tied to the six seconds of the fixture sequences.
		Param<float>(Context, TEXT("GetTimelineLength"), TEXT("ReturnValue"), Parms) = 10.f;
	});

	UClass* Row = UEditorTestCameraRow::StaticClass();
	// Written out one by one because the names do not all follow the "Get" prefix rule:
	// GetCameraNameTextBlock answers the widget "CameraNameText".
	TreeGetter(Row, TEXT("GetCameraButton"), TEXT("CameraButton"));
	TreeGetter(Row, TEXT("GetCameraNameTextBlock"), TEXT("CameraNameText"));
	TreeGetter(Row, TEXT("GetIsActiveCheckBox"), TEXT("IsActiveCheckBox"));

	UEditorTestAssetPicker::StaticClass()->SetFunctionHandler(TEXT("SetValue"), [](UObject* Context, void* Parms) {
		PickerValues().Add(Context, Param<FName>(Context, TEXT("SetValue"), TEXT("ObjectPath"), Parms));
	});
}
}

using namespace EditorFixtures;

namespace
{
	// Makes a line of one second, so a start of 2 ends at 3. Both id fields get the same value,
	// which keeps the speaker the same whichever of them is read.
	FDialogueTimelineTextEvent Line(EDialogueSpeaker::Type Speaker, int32 Id, float Start)
	{
		FDialogueTimelineTextEvent Event;
		Event.Speaker = Speaker;
		Event.AdditionalActorID = Id;
		Event.SpeakerID = Id;
		Event.TimeStart = Start;
		Event.TimeEnd = Start + 1.f;
		Event.Text = FText::FromString(TEXT("..."));
		return Event;
	}

	FDialogueTimeline Sequence(const TCHAR* Name, std::initializer_list<FDialogueTimelineTextEvent> Lines)
	{
		FDialogueTimeline Timeline;
		Timeline.Name = FName(Name);
		Timeline.Length = 6.f;
		// Drops any text events a default timeline starts with, so the sequence holds just the
		// given lines. The other event lists keep their default content.
		Timeline.TextEvents.Reset();
		for (const FDialogueTimelineTextEvent& Event : Lines)
		{
			Timeline.TextEvents.Add(Event);
		}
		return Timeline;
	}
}

// Filling the data in the constructor puts it into the class default object too, so a dialogue
// opened by its class alone already has its sequences.
AEditorTestDialogue::AEditorTestDialogue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FDialogueTimeline Intro = Sequence(TEXT("Intro"),
		{Line(EDialogueSpeaker::VE_NPC, 57, 0.f), Line(EDialogueSpeaker::VE_Player, 1, 1.f), Line(EDialogueSpeaker::VE_NPC2, 58, 2.f)});
	// Two shots with a gap between them: 0 to 2 and 3 to 5 seconds. Neither lists cameras of its
	// own, which leaves the choice to the scene's speaker tags.
	for (const float Start : {0.f, 3.f})
	{
		FDialogueTimelineCameraEvent Shot;
		Shot.TimeStart = Start;
		Shot.TimeEnd = Start + 2.f;
		Shot.Speaker = EDialogueSpeaker::VE_NPC;
		Shot.SpeakerID = 57;
		Intro.CameraEvents.Add(Shot);
	}
	for (const float Start : {0.5f, 2.5f})
	{
		FDialogueTimelineAnimEvent Move;
		Move.TimeStart = Start;
		Move.TimeEnd = Start + 1.f;
		Move.SpeakerID = 57;
		// Tells the moves apart: the one at 0.5 does not stop at its end, the one at 2.5 does.
		Move.bStopAnimOnEventEnd = Start > 1.f;
		// Relies on a default timeline already having a first animation track; the index is not
		// checked.
		Intro.AnimEvents[0].Timeline.Add(Move);
	}
	FDialogueTimelineLookAtEvent Look;
	Look.TimeStart = 1.f;
	Look.TimeEnd = 1.f;
	Look.SpeakerID = 57;
	Look.SpeakerDialogueIDToLookAt = 1;
	Intro.LookAtEvents.Add(Look);
	ChangeOrAddSequence(Intro);
	// Puts id 12 into the VE_NPC2 slot that "Intro" gives to 58, so the sequences disagree about
	// who holds it.
	ChangeOrAddSequence(Sequence(TEXT("Middle"), {Line(EDialogueSpeaker::VE_NPC2, 12, 0.f)}));
	ChangeOrAddSequence(Sequence(TEXT("Outro"), {Line(EDialogueSpeaker::VE_Player, 1, 0.f)}));
	// The times differ from one another, so a value shown in the wrong text box is noticed, and
	// 1.125 needs a third decimal. The two remaining fade-out times are left at their defaults.
	DefaultFadeInTransitionTime = 0.25f;
	DefaultFadeInBlackScreenTime = 2.f;
	DefaultFadeInBlackScreenToNormalTime = 1.125f;
	DefaultFadeOutTransitionTime = 1.5f;
	DefaultDialogueCameraStyle = EDialogueCameraStyle::FPP;
	bHideHUDOnDialogueEnd = true;
}

AEditorTestPlayerOnlyDialogue::AEditorTestPlayerOnlyDialogue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Two lines by the same speaker and id, so collecting the speakers has a duplicate to fold
	// into one slot.
	ChangeOrAddSequence(Sequence(TEXT("Alone"), {Line(EDialogueSpeaker::VE_Player, 1, 0.f), Line(EDialogueSpeaker::VE_Player, 1, 2.f)}));
}

AEditorTestScene::AEditorTestScene(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	const TPair<const TCHAR*, const TCHAR*> Cameras[] = {{TEXT("CamA"), TEXT("player")}, {TEXT("CamB"), TEXT("npc1")}, {TEXT("CamC"), TEXT("npc1")}};
	for (const TPair<const TCHAR*, const TCHAR*>& Entry : Cameras)
	{
		UCineCameraComponent* Camera = CreateDefaultSubobject<UCineCameraComponent>(Entry.Key);
		// The tag is the link from camera to speaker: for a shot of VE_NPC the tests expect the
		// two cameras tagged "npc1".
		Camera->ComponentTags.Add(FName(Entry.Value));
		Camera->SetupAttachment(Root);
	}
	// Has neither a speaker tag nor a saved id, unlike the three shot cameras; the tests expect it
	// outside the camera list.
	UCameraComponent* EditorCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("EditorCamera"));
	EditorCamera->SetupAttachment(Root);
	// The keys must equal the component names above, since a name is what leads from a camera to
	// its id.
	SavedCameraID = {{TEXT("CamA"), 1}, {TEXT("CamB"), 2}, {TEXT("CamC"), 3}};
	bIsDialogueEditor = true;
}

AEditorTestGameMode::AEditorTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CreateDefaultSubobject<UDialoguePlayerComponent>(TEXT("DialoguePlayer"));
}

// Reads the shared class on each call, so a class assigned after the game has started takes effect
// at the next request.
TSubclassOf<UUserWidget> AEditorTestGameMode::GetDialogueEditorWidgetTemplate_Implementation()
{
	return EditorWidgetClass();
}

// The members are assigned by hand here, since a native class has no designer tree to bind them
// from. The assignments come after Super, so they are not yet made while the base initializes.
void UEditorTestSpeakerField::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	TextBlock_Speaker = Add<UTextBlock>(this, Root, TEXT("TextBlock_Speaker"));
	ComboBoxString_Speaker = Add<UComboBoxString>(this, Root, TEXT("ComboBoxString_Speaker"));
	EditableTextBox_ID = Add<UEditableTextBox>(this, Root, TEXT("EditableTextBox_ID"));
}

void UEditorTestLookAtPanel::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	CheckBox_IsResetEvent = Add<UCheckBox>(this, Root, TEXT("CheckBox_IsResetEvent"));
	LookAtResetWidget = AddUser<UEditorTestSpeakerField>(this, Root, TEXT("LookAtResetWidget"));
	LookAtFromWidget = AddUser<UEditorTestSpeakerField>(this, Root, TEXT("LookAtFromWidget"));
	LookAtToWidget = AddUser<UEditorTestSpeakerField>(this, Root, TEXT("LookAtToWidget"));
}

void UEditorTestNpcPanel::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	TextBlock_NPCType = Add<UTextBlock>(this, Root, TEXT("TextBlock_NPCType"));
	TextBlock_SelectedSpeaker = Add<UTextBlock>(this, Root, TEXT("TextBlock_SelectedSpeaker"));
	WB_SpeakerIDField = AddUser<UEditorTestSpeakerField>(this, Root, TEXT("WB_SpeakerIDField"));
	Button_SpeakerRefSettings = Add<UButton>(this, Root, TEXT("Button_SpeakerRefSettings"));
	VerticalBox_SettingsBox = Add<UVerticalBox>(this, Root, TEXT("VerticalBox_SettingsBox"));
	// Goes into the settings box and not the root, so the box has to be created first; collapsing
	// the box hides the picker too.
	WB_AnimAssetSelector = AddUser<UEditorTestAssetPicker>(this, VerticalBox_SettingsBox, TEXT("WB_AnimAssetSelector"));
}

void UEditorTestPreviewSettings::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	VerticalBox_PreviewRefSettings = Add<UVerticalBox>(this, Root, TEXT("VerticalBox_PreviewRefSettings"));
	// Classes that a blueprint would carry as defaults. No panel is made here; the box above
	// starts empty.
	RefActorPanelClass = UEditorTestNpcPanel::StaticClass();
	DefaultPlayerAnimInstance = UEditorTestPlayerAnim::StaticClass();
	DefaultNPCAnimInstance = UEditorTestNpcAnim::StaticClass();
}

void UEditorTestCameraRow::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	// The results are dropped on purpose: the row's getters find these three by name through the
	// handlers.
	Add<UButton>(this, Root, TEXT("CameraButton"));
	Add<UTextBlock>(this, Root, TEXT("CameraNameText"));
	Add<UCheckBox>(this, Root, TEXT("IsActiveCheckBox"));
}

void UEditorTestBlock::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	TextBlock_EventTooltip = Add<UTextBlock>(this, Root, TEXT("TextBlock_EventTooltip"));
}

void UEditorTestTrack::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	BlockImage = Add<UImage>(this, Root, TEXT("BlockImage"));
	Add<UHorizontalBox>(this, Root, TEXT("Blocks"));
}

void UEditorTestTimelinePanel::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	// The order here is the order in which the panel lists its tracks. Sound alone has id 1, so
	// mixing up type and id shows.
	const TPair<ETimelineType, int32> Tracks[] = {
		{ETimelineType::Text, 0}, {ETimelineType::Animation, 0}, {ETimelineType::Sound, 1}, {ETimelineType::Camera, 0}, {ETimelineType::LookAt, 0}};
	for (const TPair<ETimelineType, int32>& Entry : Tracks)
	{
		UEditorTestTrack* Track = CreateWidget<UEditorTestTrack>(this, UEditorTestTrack::StaticClass());
		// CreateWidget has already run the track's NativeOnInitialized, so type and id are not
		// available there and are set before the track joins the tree.
		Track->TimelineType = Entry.Key;
		Track->SetTimelineID(Entry.Value);
		Root->AddChild(Track);
	}
}

void UEditorTestEditorWidget::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	UVerticalBox* Root = MakeRoot(this);
	// These widgets are reached by name through the getters, so no member is assigned. The
	// spelling must match the list in RegisterHandlers.
	for (const TCHAR* Name : {TEXT("ShouldUseDefaultFadeOptions"), TEXT("FadeInStartCheckBox"), TEXT("FadeInEndCheckBox"), TEXT("FadeOutStartCheckBox"),
			 TEXT("FadeOutEndCheckBox"), TEXT("HideHUDAtEndDialogueCheckBox")})
	{
		Add<UCheckBox>(this, Root, Name);
	}
	for (const TCHAR* Name : {TEXT("DialogueStyleComboBox"), TEXT("DialogueSequencesComboBox"), TEXT("CurrentCamerasComboBox"), TEXT("PlayerSnapStyleComboBox")})
	{
		Add<UComboBoxString>(this, Root, Name);
	}
	for (const TCHAR* Name : {TEXT("FadeInTransitionTextBox"), TEXT("FadeInBlackScreenTextBox"), TEXT("FadeInBlackToNormalTextBox"), TEXT("FadeOutTransitionTextBox"),
			 TEXT("FadeOutBlackScreenTextBox"), TEXT("FadeOutBlackToNormalTextBox")})
	{
		Add<UEditableTextBox>(this, Root, Name);
	}
	Add<UScrollBox>(this, Root, TEXT("ActiveCamerasScrollBox"));
	AddUser<UEditorTestTimelinePanel>(this, Root, TEXT("TimelinesPanelWidget"));
	LookAtConfigPanelWidget = AddUser<UEditorTestLookAtPanel>(this, Root, TEXT("LookAtConfigPanelWidget"));
	WB_PreviewSettings = AddUser<UEditorTestPreviewSettings>(this, Root, TEXT("WB_PreviewSettings"));
	WB_AnimEventID = AddUser<UEditorTestSpeakerField>(this, Root, TEXT("WB_AnimEventID"));
	WB_CameraTargetIDField = AddUser<UEditorTestSpeakerField>(this, Root, TEXT("WB_CameraTargetIDField"));
	Button_PreviewConfig = Add<UButton>(this, Root, TEXT("Button_PreviewConfig"));
	Button_EventConfig = Add<UButton>(this, Root, TEXT("Button_EventConfig"));
	Button_AddTimeOffset = Add<UButton>(this, Root, TEXT("Button_AddTimeOffset"));
	Button_Exit = Add<UButton>(this, Root, TEXT("Button_Exit"));
	ScrollBox_EventSettings = Add<UScrollBox>(this, Root, TEXT("ScrollBox_EventSettings"));
	ScrollBox_PreviewSettings = Add<UScrollBox>(this, Root, TEXT("ScrollBox_PreviewSettings"));
	CheckBox_ShouldStopAnim = Add<UCheckBox>(this, Root, TEXT("CheckBox_ShouldStopAnim"));
	CheckBox_DefaultCameraSetup = Add<UCheckBox>(this, Root, TEXT("CheckBox_DefaultCameraSetup"));
	SpinBox_AdditionalOffset = Add<USpinBox>(this, Root, TEXT("SpinBox_AdditionalOffset"));
	SpinBox_CursorPosition = Add<USpinBox>(this, Root, TEXT("SpinBox_CursorPosition"));
	CameraActiveBlockWidgetClass = UEditorTestCameraRow::StaticClass();
	// Panel and editor share one table, so an id resolves to the same character in both. The panel
	// is looked up by name and must already have been added to the root.
	SpeakersDataTable = MakeCharacterTable(this);
	if (UTimelineWidgetBase* Panel = WidgetTree->FindWidget<UTimelineWidgetBase>(TEXT("TimelinesPanelWidget")))
	{
		Panel->SpeakersDataTable = SpeakersDataTable;
	}
}

// Takes down the state at the moment of the call, so a test can tell whether the widget was on
// screen before the notification and not merely afterwards. A null widget still counts, with no
// name and not in the viewport.
void UEditorTestListener::OnCreated(UUserWidget* Widget)
{
	++Count;
	bWasInViewport = Widget && Widget->IsInViewport();
	WidgetName = Widget ? Widget->GetFName() : NAME_None;
}
