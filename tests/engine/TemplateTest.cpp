/*
 * Builds node trees from XML templates and checks how elements are bound to a component's fields,
 * values and handlers. Form is the binding target: its Bind method names what the markup may or
 * must supply, and its picks show which form a click reached. Faulty markup has to throw an error
 * with file and line, and leave no nodes behind.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "support/engine/EngineFixture.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class Form : public Component {
public:
    Handle<Button> button;
    Handle<Node> note;
    int count = 0;
    std::vector<int> picks;

    // A plain Field must be supplied by an element with that id, whereas an OptionalField may stay
    // empty. A bound handler must be called by some element, or the build fails.
    void Bind(Binder& bind) override {
        bind.Field("button", button);
        bind.OptionalField("note", note);
        bind.Value("count", count);
        bind.Handler("Pick", &Form::Pick);
    }
    void Pick(int index) { picks.push_back(index); }
};
REGISTER_COMPONENT(Form);

using TemplateTest = EngineFixture;

TEST_F(TemplateTest, AnIncludeTakesParametersOverridesAndChildrenAndKeepsItsOwnIds) {
    AddResource("Inner.xml", R"x(<Template pick="1" note="">
        <Form count="1"><Button id="button" onClick="Pick(${pick})"><Slot/></Button><Node if="${note}" id="note"/></Form>
      </Template>)x");
    const auto root = Build(R"x(<Form>
        <Include template="Inner" name="inner" pick="7" count="5"><Button id="button" onClick="Pick(2)"/></Include>
      </Form>)x");
    const auto outer = root->Get<Form>();
    const auto inner = root->Find("inner")->Get<Form>();

    // The count on the Include wins over the 1 written on the template's root.
    EXPECT_EQ(inner->count, 5);
    // The empty note parameter makes the `if` false, so the element is left out and the optional
    // field stays null.
    EXPECT_FALSE(inner->note);
    // The outer button sits in the inner form's slot, yet it binds to the form in whose markup it
    // was written. That is why both files can use the id "button".
    EXPECT_EQ(outer->button->node().Parent(), &inner->button->node());
    inner->button->Click();
    outer->button->Click();
    EXPECT_THAT(inner->picks, testing::ElementsAre(7));
    EXPECT_THAT(outer->picks, testing::ElementsAre(2));
}

TEST_F(TemplateTest, EveryMismatchNamesItsFileAndLine) {
    AddResource("Loop.xml", R"(<Include template="Loop"/>)");
    // A button that satisfies Form, so that cases using it fail for the one fault they add. The
    // line breaks in each case set the line number expected in its message.
    const std::string button = "<Button id='button' onClick='Pick'/>";
    const std::pair<std::string, std::string> cases[] = {
        {"<Form>\n<Text>\n</Form>", ".xml:3: "},
        {"<Form>\n" + button + "\n<Nonsense/></Form>", ".xml:3: there is no component or widget"},
        {"<Form>\n" + button + "\n<Node id='extra'/></Form>", ".xml:3: no enclosing component has the field"},
        {"<Form>\n" + button + "\n" + button + "</Form>", ".xml:3: Form::button is given twice"},
        {"\n<Form><Button onClick='Pick'/></Form>", ".xml:2: Form needs an element with id \"button\""},
        {"<Form>\n<Node id='button'/></Form>", ".xml:2: this element is the wrong kind"},
        {"\n<Form><Button id='button'/></Form>", ".xml:2: nothing calls the handler Form::Pick"},
        {"<Form>\n<Button id='button' onClick='Drop'/></Form>", ".xml:2: no enclosing component has the handler"},
        {"\n<Form count='many'/>", ".xml:2: count: \"many\" is not a whole number"},
        {"\n<Panel colour='gold'/>", ".xml:2: no component of this element has \"colour\""},
        {"\n<Image sprite='Images/None'/>", ".xml:2: sprite: \"Images/None\" is not a picture"},
        {"\n<Panel style='gaudy'/>", ".xml:2: there is no style"},
        {"\n<Panel width='${w}'/>", ".xml:2: \"${w}\" uses a parameter"},
        {"<Include template='Loop'/>", "Loop.xml:1: the template includes itself"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<ResourceError>(HasSubstr(message))) << xml;
    }
    // Each failed build must take back the nodes it had already made.
    EXPECT_EQ(Scene::Get().NodeCount(), 0);
}

}  // namespace
