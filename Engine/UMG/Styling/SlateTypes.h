/*
 * Holds the look of each control as reflected value structs that can be edited as properties,
 * copied whole, or filled in code through chained setters. Larger styles embed smaller ones by
 * value: a combo box style holds a combo button style, which holds a button style, and a text box
 * style holds a text style and a scroll bar style, so the embedded struct has to be declared
 * first. Unless a field states its own default, a brush starts at 32 by 32 with no resource, a
 * slate colour as specified white, a margin at zero and a sound as silence. The setters store what
 * they are given without checking it.
 */
#pragma once

// The appearance of each kind of control: brushes per state, colours, paddings, fonts and sounds.
// Plain data: headless nothing is drawn, but the styles are set from content and read back, and
// some values (paddings, fonts, thicknesses) feed layout.

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Layout/Margin.h"
#include "Sound/SlateSound.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "UObject/ObjectMacros.h"

#include "SlateTypes.generated.h"

// Whether a check box looks like a box with a tick or like a button that stays down.
UENUM(BlueprintType)
namespace ESlateCheckBoxType
{
	// The values are plain ints inside a namespace. FCheckBoxStyle stores the choice in a
	// TEnumAsByte, so each value has to fit in one byte.
	enum Type : int
	{
		CheckBox,
		ToggleButton,
	};
}

// A button's four looks, the foreground (text) colour of each, and its sounds.
USTRUCT(BlueprintType)
struct FButtonStyle
{
	// Pulls in the code the header tool generates for this struct, so it has to stay in the body,
	// and SlateTypes.generated.h has to remain the last include.
	GENERATED_BODY()

	FButtonStyle() = default;

	// Each setter copies its argument and returns this same object, so calls can be chained. When
	// a chain starts from a temporary, store the result by value; a reference to it would dangle
	// once the full expression ends.
	FButtonStyle& SetNormal(const FSlateBrush& InBrush) { Normal = InBrush; return *this; }
	FButtonStyle& SetHovered(const FSlateBrush& InBrush) { Hovered = InBrush; return *this; }
	FButtonStyle& SetPressed(const FSlateBrush& InBrush) { Pressed = InBrush; return *this; }
	FButtonStyle& SetDisabled(const FSlateBrush& InBrush) { Disabled = InBrush; return *this; }
	// An FLinearColor converts implicitly, so it can be passed directly. Pass
	// FSlateColor::UseForeground() to make this state inherit its colour instead.
	FButtonStyle& SetNormalForeground(const FSlateColor& InColor) { NormalForeground = InColor; return *this; }
	FButtonStyle& SetHoveredForeground(const FSlateColor& InColor) { HoveredForeground = InColor; return *this; }
	FButtonStyle& SetPressedForeground(const FSlateColor& InColor) { PressedForeground = InColor; return *this; }
	FButtonStyle& SetDisabledForeground(const FSlateColor& InColor) { DisabledForeground = InColor; return *this; }
	// A single float converts to a margin, so SetNormalPadding(4.0f) puts 4 units on each side.
	// PressedPadding does not follow; set both if the two states should match.
	FButtonStyle& SetNormalPadding(const FMargin& InPadding) { NormalPadding = InPadding; return *this; }
	FButtonStyle& SetPressedPadding(const FMargin& InPadding) { PressedPadding = InPadding; return *this; }
	// Copies the reference to the sound asset, not the asset itself. Passing a default FSlateSound
	// clears the sound, since its resource is null.
	FButtonStyle& SetPressedSound(const FSlateSound& InSound) { PressedSlateSound = InSound; return *this; }
	FButtonStyle& SetHoveredSound(const FSlateSound& InSound) { HoveredSlateSound = InSound; return *this; }

	// UPROPERTY does more than expose the brush for editing: the garbage collector follows
	// reflected members, through the brush down to its ResourceObject. Without it, a texture
	// referenced only from here would not be kept alive by the style.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush Normal;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush Hovered;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush Pressed;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush Disabled;

	// Inheriting the surrounding text colour has to be asked for, because the default rule is the
	// specified one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor NormalForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor HoveredForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor PressedForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor DisabledForeground;

	// Space around the content, normally and while pressed (the content sinks when pressed).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin NormalPadding;
	// To sink the content without changing the space asked for, keep the totals equal. A normal
	// padding of 2, 2, 2, 2 and a pressed one of 2, 3, 2, 1 both add up to 4 by 4, while the
	// content moves down by 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin PressedPadding;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FSlateSound PressedSlateSound;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FSlateSound HoveredSlateSound;
};

// A check box's images per state (unchecked, checked, undetermined; normal, hovered, pressed).
USTRUCT(BlueprintType)
struct FCheckBoxStyle
{
	GENERATED_BODY()

	FCheckBoxStyle() = default;

	// Changes the stored type only. The check images and the backgrounds keep their values, so
	// both looks can be filled in and switched between.
	FCheckBoxStyle& SetCheckBoxType(ESlateCheckBoxType::Type InType) { CheckBoxType = InType; return *this; }
	// Sets the resting image only; UncheckedHoveredImage and UncheckedPressedImage are separate
	// and are assigned directly. The checked and undetermined setters work the same way.
	FCheckBoxStyle& SetUncheckedImage(const FSlateBrush& InBrush) { UncheckedImage = InBrush; return *this; }
	FCheckBoxStyle& SetCheckedImage(const FSlateBrush& InBrush) { CheckedImage = InBrush; return *this; }
	FCheckBoxStyle& SetUndeterminedImage(const FSlateBrush& InBrush) { UndeterminedImage = InBrush; return *this; }
	FCheckBoxStyle& SetPadding(const FMargin& InPadding) { Padding = InPadding; return *this; }
	FCheckBoxStyle& SetForegroundColor(const FSlateColor& InColor) { ForegroundColor = InColor; return *this; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TEnumAsByte<ESlateCheckBoxType::Type> CheckBoxType = ESlateCheckBoxType::CheckBox;

	// The nine check images pair unchecked, checked and undetermined with normal, hovered and
	// pressed. The struct has no fallback between them: an unset hovered image is a default brush,
	// not a copy of the normal one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush UncheckedImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush UncheckedHoveredImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush UncheckedPressedImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush CheckedImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush CheckedHoveredImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush CheckedPressedImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush UndeterminedImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush UndeterminedHoveredImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush UndeterminedPressedImage;

	// Toggle-button look: the background behind the content per state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundImage;
	// The backgrounds vary with hover and press but not with the check state, unlike the nine
	// images above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundHoveredImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundPressedImage;

	// Space between the box and the content next to it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin Padding = FMargin(2.0f);

	// The first three foregrounds name no check state, the checked state has three of its own, and
	// the undetermined state has a single one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor ForegroundColor;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor HoveredForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor PressedForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor CheckedForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor CheckedHoveredForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor CheckedPressedForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor UndeterminedForeground;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor BorderBackgroundColor;

	// Checking and unchecking have separate sounds, so leaving one null silences that direction
	// alone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FSlateSound CheckedSlateSound;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FSlateSound UncheckedSlateSound;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FSlateSound HoveredSlateSound;
};

// The button that opens a drop-down, and the look of the open menu.
USTRUCT(BlueprintType)
struct FComboButtonStyle
{
	GENERATED_BODY()

	FComboButtonStyle() = default;

	// Held by value: later edits to the button style this was copied from do not reach it. The
	// copied brushes still point at the same resource objects, though.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FButtonStyle ButtonStyle;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush DownArrowImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush MenuBorderBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin MenuBorderPadding;
	// Five units on each side take ten from each axis. This padding is separate from the
	// ContentPadding in FComboBoxStyle, which starts at 4 and 2.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin ContentPadding = FMargin(5.0f);
};

// A combo box: its button, the padding of its content and rows, its sounds.
USTRUCT(BlueprintType)
struct FComboBoxStyle
{
	GENERATED_BODY()

	FComboBoxStyle() = default;

	// Replaces the nested style completely, its ButtonStyle included, so adjust nested fields
	// after this call rather than before it.
	FComboBoxStyle& SetComboButtonStyle(const FComboButtonStyle& InStyle) { ComboButtonStyle = InStyle; return *this; }
	// Writes the combo box's own padding; ComboButtonStyle.ContentPadding keeps its value.
	FComboBoxStyle& SetContentPadding(const FMargin& InPadding) { ContentPadding = InPadding; return *this; }
	FComboBoxStyle& SetMenuRowPadding(const FMargin& InPadding) { MenuRowPadding = InPadding; return *this; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FComboButtonStyle ComboButtonStyle;

	// The nested ButtonStyle has a PressedSlateSound too. The two are stored separately, and
	// setting one leaves the other alone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FSlateSound PressedSlateSound;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FSlateSound SelectionChangeSlateSound;

	// Around the shown selection inside the button.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin ContentPadding = FMargin(4.0f, 2.0f);
	// Around each row of the open list.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin MenuRowPadding;
};

// A row of a list (the options of an open combo box): backgrounds per selection and hover state.
USTRUCT(BlueprintType)
struct FTableRowStyle
{
	GENERATED_BODY()

	FTableRowStyle() = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush SelectorFocusedBrush;
	// The next four brushes pair active and inactive with hovered and not hovered; the four after
	// them do the same for even and odd rows.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush ActiveHoveredBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush ActiveBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush InactiveHoveredBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush InactiveBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush EvenRowBackgroundHoveredBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush EvenRowBackgroundBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush OddRowBackgroundHoveredBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush OddRowBackgroundBrush;
	// Both text colours start as the same white, so selected and unselected rows differ in text
	// colour only after one of them is set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor TextColor;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor SelectedTextColor;
};

// A progress bar: its background, its fill and the image swept while it is a marquee.
USTRUCT(BlueprintType)
struct FProgressBarStyle
{
	GENERATED_BODY()

	FProgressBarStyle() = default;

	// The three images are independent: replacing the background or the fill leaves the marquee
	// image as it was.
	FProgressBarStyle& SetBackgroundImage(const FSlateBrush& InBrush) { BackgroundImage = InBrush; return *this; }
	FProgressBarStyle& SetFillImage(const FSlateBrush& InBrush) { FillImage = InBrush; return *this; }
	FProgressBarStyle& SetMarqueeImage(const FSlateBrush& InBrush) { MarqueeImage = InBrush; return *this; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush FillImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush MarqueeImage;
	// Off by default and without a chained setter, so code assigns it directly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool EnableFillAnimation = false;
};

// A scroll bar: track and thumb images, and how thick it is.
USTRUCT(BlueprintType)
struct FScrollBarStyle
{
	GENERATED_BODY()

	FScrollBarStyle() = default;

	// The track images come in horizontal and vertical versions, while the three thumb images
	// further down serve both directions.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush HorizontalBackgroundImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush VerticalBackgroundImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush VerticalTopSlotImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush HorizontalTopSlotImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush VerticalBottomSlotImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush HorizontalBottomSlotImage;
	// The image size of a thumb brush, 32 by 32 by default, and the Thickness of 16 are separate
	// values; changing one does not adjust the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush NormalThumbImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush HoveredThumbImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush DraggedThumbImage;
	// Width of a vertical bar, height of a horizontal one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Thickness = 16.0f;
};

// A scroll box: the shadows shown at the edges where more content is scrolled out of view.
USTRUCT(BlueprintType)
struct FScrollBoxStyle
{
	GENERATED_BODY()

	FScrollBoxStyle() = default;

	// Each edge has its own brush. A brush without a resource stands for a plain box in its tint,
	// not for nothing, so an unset shadow is not the same as an absent one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush TopShadowBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BottomShadowBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush LeftShadowBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush RightShadowBrush;
};

// The font and colours of a static text.
USTRUCT(BlueprintType)
struct FTextBlockStyle
{
	GENERATED_BODY()

	FTextBlockStyle() = default;

	// Replaces the whole font, size and typeface name included. Call it before SetFontSize and
	// SetTypefaceFontName: a size of 24 set first would be overwritten by the size in InFont.
	FTextBlockStyle& SetFont(const FSlateFontInfo& InFont) { Font = InFont; return *this; }
	// Edits the size inside the current font and leaves its other fields as they are. Zero and
	// negative sizes are stored as given.
	FTextBlockStyle& SetFontSize(float InSize) { Font.Size = InSize; return *this; }
	FTextBlockStyle& SetTypefaceFontName(const FName& InTypefaceName) { Font.TypefaceFontName = InTypefaceName; return *this; }
	FTextBlockStyle& SetColorAndOpacity(const FSlateColor& InColor) { ColorAndOpacity = InColor; return *this; }
	FTextBlockStyle& SetShadowOffset(const FVector2D& InOffset) { ShadowOffset = InOffset; return *this; }
	// Takes a linear colour, so the shadow cannot follow the inherited foreground the way
	// ColorAndOpacity can.
	FTextBlockStyle& SetShadowColorAndOpacity(const FLinearColor& InColor) { ShadowColorAndOpacity = InColor; return *this; }
	FTextBlockStyle& SetTransformPolicy(ETextTransformPolicy InPolicy) { TransformPolicy = InPolicy; return *this; }

	// Compares the font, text colour, shadow and transform policy. Styles that differ only in the
	// selection, highlight, strike or underline fields count as equal, so do not rely on this to
	// notice changes there.
	bool operator==(const FTextBlockStyle& Other) const
	{
		return Font == Other.Font && ColorAndOpacity == Other.ColorAndOpacity && ShadowOffset == Other.ShadowOffset
			&& ShadowColorAndOpacity == Other.ShadowColorAndOpacity && TransformPolicy == Other.TransformPolicy;
	}
	bool operator!=(const FTextBlockStyle& Other) const { return !(*this == Other); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateFontInfo Font;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor ColorAndOpacity;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FVector2D ShadowOffset = FVector2D::ZeroVector;
	// The default has zero alpha, so an offset alone shows no shadow; give it a visible colour as
	// well.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor ShadowColorAndOpacity = FLinearColor::Transparent;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor SelectedBackgroundColor;
	// A linear colour like the shadow's, so it has no foreground rule either.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor HighlightColor = FLinearColor::White;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush HighlightShape;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush StrikeBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush UnderlineBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	ETextTransformPolicy TransformPolicy = ETextTransformPolicy::None;
};

// The font and colours of an editable text without a box.
USTRUCT(BlueprintType)
struct FEditableTextStyle
{
	GENERATED_BODY()

	FEditableTextStyle() = default;

	// Replaces the font as a whole. There is no separate size setter here, so change Font.Size
	// afterwards to adjust the size alone.
	FEditableTextStyle& SetFont(const FSlateFontInfo& InFont) { Font = InFont; return *this; }
	FEditableTextStyle& SetColorAndOpacity(const FSlateColor& InColor) { ColorAndOpacity = InColor; return *this; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateFontInfo Font;
	// Selection and composing backgrounds are brushes of their own below, so changing the text
	// colour does not affect them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor ColorAndOpacity;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundImageSelected;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundImageComposing;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush CaretImage;
};

// An editable text in a box: the box per state, its padding, and the text's font and colours.
USTRUCT(BlueprintType)
struct FEditableTextBoxStyle
{
	GENERATED_BODY()

	FEditableTextBoxStyle() = default;

	// The font lives in the embedded text style, so assigning a whole TextStyle after this call
	// replaces it.
	FEditableTextBoxStyle& SetFont(const FSlateFontInfo& InFont) { TextStyle.Font = InFont; return *this; }
	FEditableTextBoxStyle& SetPadding(const FMargin& InPadding) { Padding = InPadding; return *this; }
	// Leaves TextStyle.ColorAndOpacity and the read-only and focused colours alone; set those too
	// if they should match.
	FEditableTextBoxStyle& SetForegroundColor(const FSlateColor& InColor) { ForegroundColor = InColor; return *this; }

	// Normal, hovered, focused and read-only boxes have separate brushes, and none takes its value
	// from another when left unset.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundImageNormal;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundImageHovered;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundImageFocused;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundImageReadOnly;
	// Between the box edge and the text.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin Padding = FMargin(4.0f, 2.0f);
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FTextBlockStyle TextStyle;
	// Black, whereas the read-only and focused foregrounds below start white. Setting a dark or
	// light theme therefore means setting all three.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor ForegroundColor = FSlateColor(FLinearColor::Black);
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor BackgroundColor;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor ReadOnlyForegroundColor;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor FocusedForegroundColor;
	// The scroll bar paddings start at zero, and Padding, which surrounds the text, does not feed
	// into them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin HScrollBarPadding;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin VScrollBarPadding;
	// Each text box style carries its own scroll bar style, including a Thickness that starts at
	// 16.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FScrollBarStyle ScrollBarStyle;
};

// A slider: bar and thumb per state, and how thick the bar is.
USTRUCT(BlueprintType)
struct FSliderStyle
{
	GENERATED_BODY()

	FSliderStyle() = default;

	// Sets the normal bar only; the hovered and disabled bars are assigned directly.
	// SetNormalThumbImage treats the thumb the same way.
	FSliderStyle& SetNormalBarImage(const FSlateBrush& InBrush) { NormalBarImage = InBrush; return *this; }
	FSliderStyle& SetNormalThumbImage(const FSlateBrush& InBrush) { NormalThumbImage = InBrush; return *this; }
	FSliderStyle& SetBarThickness(float InThickness) { BarThickness = InThickness; return *this; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush NormalBarImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush HoveredBarImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush DisabledBarImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush NormalThumbImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush HoveredThumbImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush DisabledThumbImage;
	// Independent of the ImageSize of the bar brushes, which is 32 by 32 by default, so a new bar
	// image does not change the thickness.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float BarThickness = 2.0f;
};

// A spin box: background, the fill showing the value, the arrows, and the text's padding.
USTRUCT(BlueprintType)
struct FSpinBoxStyle
{
	GENERATED_BODY()

	FSpinBoxStyle() = default;

	// Replaces all four sides; a single float works here as well through FMargin's implicit
	// constructor.
	FSpinBoxStyle& SetTextPadding(const FMargin& InPadding) { TextPadding = InPadding; return *this; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush BackgroundBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush HoveredBackgroundBrush;
	// Active and inactive fills are separate brushes, so a custom fill has to be set in both to
	// look the same in either state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush ActiveFillBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush InactiveFillBrush;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush ArrowsImage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor ForegroundColor;
	// One unit on each side, two in total on each axis.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin TextPadding = FMargin(1.0f);
};
