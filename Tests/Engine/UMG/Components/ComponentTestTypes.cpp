/*
 * Test fixtures for the widget component suite: two widgets that count what happens to them and
 * three actors that carry the components. Each actor builds its components in its constructor, so
 * a spawned one is ready to use. The button panel extends the counting widget, builds its own tree
 * and turns button events into counts. The pointer actor keeps a history of hover changes, which
 * tests read after stepping the world.
 */
#include "ComponentTestTypes.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/SceneComponent.h"
#include "Components/WidgetComponent.h"
#include "Components/WidgetInteractionComponent.h"

UComponentTestWidget::UComponentTestWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UComponentTestWidget::NativeConstruct()
{
	Super::NativeConstruct();
	++Constructed;
}

void UComponentTestWidget::NativeDestruct()
{
	++Destructed;
	Super::NativeDestruct();
}

void UComponentTestWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	++Ticks;
}

UButtonPanelTestWidget::UButtonPanelTestWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UButtonPanelTestWidget::NativeOnInitialized()
{
	// Runs once per widget object, unlike NativeConstruct, so the tree and the bindings are made a
	// single time.
	Super::NativeOnInitialized();
	UCanvasPanel* Canvas = WidgetTree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), FName(TEXT("Canvas")));
	WidgetTree->RootWidget = Canvas;
	Button = WidgetTree->ConstructWidget<UButton>(UButton::StaticClass(), FName(TEXT("Button")));
	UCanvasPanelSlot* ButtonSlot = Canvas->AddChildToCanvas(Button);
	// The button covers x 20 to 100 and y 20 to 60, so (60, 40) is its centre and (150, 80) misses
	// it.
	ButtonSlot->SetPosition(FVector2D(20.0, 20.0));
	ButtonSlot->SetSize(FVector2D(80.0, 40.0));
	Button->OnClicked.AddDynamic(this, &UButtonPanelTestWidget::HandleClicked);
	Button->OnHovered.AddDynamic(this, &UButtonPanelTestWidget::HandleHovered);
	Button->OnUnhovered.AddDynamic(this, &UButtonPanelTestWidget::HandleUnhovered);
}

AScreenWidgetTestActor::AScreenWidgetTestActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Widget = CreateDefaultSubobject<UWidgetComponent>(TEXT("Widget"));
	Widget->SetupAttachment(Root);
	Widget->SetWidgetSpace(EWidgetSpace::Screen);
	Widget->SetWidgetClass(UComponentTestWidget::StaticClass());
	Widget->SetDrawSize(FVector2D(100.0, 40.0));
	// Bottom centre: an actor projected to (960, 540) puts the top left of the 100 x 40 widget at
	// (910, 500).
	Widget->SetPivot(FVector2D(0.5, 1.0));
}

AWorldWidgetTestActor::AWorldWidgetTestActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Widget = CreateDefaultSubobject<UWidgetComponent>(TEXT("Widget"));
	Widget->SetupAttachment(Root);
	Widget->SetWidgetClass(UButtonPanelTestWidget::StaticClass());
	Widget->SetDrawSize(FVector2D(200.0, 100.0));
	Widget->SetTickWhenOffscreen(true);
}

APointerTestActor::APointerTestActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Pointer = CreateDefaultSubobject<UWidgetInteractionComponent>(TEXT("Pointer"));
	Pointer->SetupAttachment(Root);
	// Must exceed the distance to the panel, which the tests place 500 ahead.
	Pointer->InteractionDistance = 1000.0f;
}

void APointerTestActor::BeginPlay()
{
	Super::BeginPlay();
	Pointer->OnHoveredWidgetChanged.AddDynamic(this, &APointerTestActor::HandleHoveredWidgetChanged);
}

void APointerTestActor::HandleHoveredWidgetChanged(UWidgetComponent* WidgetComponent, UWidgetComponent* PreviousWidgetComponent)
{
	// New component first, previous second; null stands for no widget component, as in the first
	// entry's previous.
	HoverChanges.Emplace(WidgetComponent, PreviousWidgetComponent);
}
