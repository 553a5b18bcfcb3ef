// Choosing the wireless camera in the source chooser, through the program's forms as main() wires
// them (offscreen, the controller's machine and network doubled): the choice reaches the
// controller as model 13, which opens the saved wireless camera list, or, with no saved camera,
// asks the network for a search and reports its failure.

#include "DoubledProgram.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "app/WirelessAccountFile.h"
#include "liveview/LTBForm.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "liveview/SearchWindowForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "store/SettingsStore.h"
#include "widgets/SWLabel.h"
#include "widgets/TBButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Adapters = std::vector<kx::platform::NetworkAdapter>;
Q_DECLARE_METATYPE(Adapters)

namespace {

QStringList g_delivered;

const char kToController[]
    = "PreviewForm::signal_ChangDeviceModel(int) -> MainForm::ChangDeviceModel(int)";

class SilentBox : public IWarningBox
{
public:
    void warning(const QString &) override { }
};

kx::platform::NetworkAdapter adapter(quint32 address, quint32 mask)
{
    kx::platform::NetworkAdapter result;
    result.name = QStringLiteral("eth%1").arg(address & 0xff);
    result.address = address;
    result.mask = mask;
    return result;
}

// The program's forms with the controller's machine doubled: no camera attached, a network whose
// wireless search sees the given adapters, and the main window's error messages kept in errors.
struct Program : kx::test::DoubledProgram
{
    explicit Program(std::vector<kx::platform::NetworkAdapter> adapters = {})
        : DoubledProgram(fakeNetwork(std::move(adapters)))
        , network(static_cast<kx::test::FakeControllerNetwork *>(networkInUse()))
    { }

    static std::unique_ptr<IControllerNetwork> fakeNetwork(
        std::vector<kx::platform::NetworkAdapter> adapters)
    {
        auto network = std::make_unique<kx::test::FakeControllerNetwork>();
        network->adapters = std::move(adapters);
        return network;
    }

    // Opens the source chooser with the left bar's source button, then clicks the wireless entry
    // where the user sees it: the entry's label lies over its button and takes the click.
    void chooseWirelessCamera()
    {
        window().show();
        QTest::mouseClick(window().ltbForm()->button(LTBForm::Search), Qt::LeftButton);
        SearchWindowForm *chooser = window().searchWindowForm();
        QVERIFY(chooser->isVisible());

        QPushButton *entry = chooser->findChild<QPushButton *>(QStringLiteral("WirelessButton"));
        QVERIFY(entry);
        QWidget *atEntry = entry->parentWidget()->childAt(entry->geometry().center());
        QCOMPARE(atEntry, static_cast<QWidget *>(chooser->entryLabel(1)));
        QTest::mouseClick(atEntry, Qt::LeftButton);
        QVERIFY(!chooser->isVisible());
    }

    kx::test::FakeControllerNetwork *network;
};

struct SavedCamera
{
    const char *name;
    const char *address;
    const char *mac;
};

QByteArray settingsFolder()
{
    return MainForm::GetAPPDATALocation().toUtf8();
}

// The saved wireless camera list as the last search left it.
void saveWirelessList(const char *count, const QList<SavedCamera> &cameras)
{
    const QByteArray folder = settingsFolder();
    const auto write = [&](const QByteArray &group, const char *key, const char *value) {
        QCOMPARE(
            SetIniData_File(group.constData(), key, value, folder.constData(), "RV300.ini"), 1);
    };
    write("RV300_INFO", "DeviceNumber", count);
    for (int n = 0; n < cameras.size(); ++n) {
        const QByteArray group = "RV300_" + QByteArray::number(n);
        write(group, "DevName", cameras[n].name);
        write(group, "IP", cameras[n].address);
        write(group, "MAC", cameras[n].mac);
        write(group, "RtspPort", "554");
        write(group, "VidSizeW", "1920");
        write(group, "VidSizeH", "1080");
        write(group, "CameraPID", "6011");
    }
}

} // namespace

class SourceChooserWiring : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        kx::test::resetSettings();
        g_RegIniInfo.CapturePath = m_captures.path();
        g_RegIniInfo.audioOff = true;
        g_RegIniInfo.EnableAudioRecorder = 0;
        const QDir folder(QString::fromUtf8(settingsFolder()));
        for (const char *file : { "RV300.ini", "RV300_PWD.ini" })
            QFile::remove(folder.filePath(QString::fromLatin1(file)));
        g_delivered.clear();
    }

    void theWirelessCameraOpensTheSavedList()
    {
        saveWirelessList("2",
            { { "Desk A", "127.0.0.11", "00:11:22:33:44:01" },
                { "", "127.0.0.12", "00:11:22:33:44:02" } });
        auto secrets = Program::secretStore();
        QVERIFY(WirelessAccountFile(settingsFolder(), *secrets)
                    .write(QStringLiteral("00:11:22:33:44:02"), QStringLiteral("teacher"),
                        QStringLiteral("s3cret")));

        Program program;
        PreviewForm &window = program.window();
        QSignalSpy relayed(&window, &PreviewForm::signal_ChangDeviceModel);
        program.chooseWirelessCamera();
        if (QTest::currentTestFailed())
            return;

        // The controller got model 13 and took the wireless camera path: the saved list, no search.
        QCOMPARE(relayed.size(), 1);
        QCOMPARE(relayed.at(0).at(0).toInt(), 13);
        QCOMPARE(g_delivered.count(QString::fromLatin1(kToController)), 1);
        QCOMPARE(program.network->calls, QStringList());
        QCOMPARE(program.errors, QStringList());

        // The list is open with the two cameras, by name or else by address.
        RTSPIPWirelessForm *list = window.rtspIPWirelessForm();
        QVERIFY(list->isVisible());
        QCOMPARE(list->nameButton(1)->text(), QStringLiteral("Desk A (127.0.0.11)"));
        QCOMPARE(list->nameButton(2)->text(), QStringLiteral(" (127.0.0.12)"));
        QVERIFY(!list->nameButton(3)->isEnabled());
        QVERIFY(!list->hasEntry(3));
        const MainForm &controller = program.forms->mainForm();
        QCOMPARE(
            DiscoverInfo::text(controller.discoverRecord(1).ip_address), QByteArray("127.0.0.11"));
        QCOMPARE(DiscoverInfo::text(controller.discoverRecord(2).rtsport), QByteArray("554"));

        // Choosing the second camera opens its login with the account saved for it.
        QTest::mouseClick(list->nameButton(2), Qt::LeftButton);
        RTSPWirelessAccountForm *login = window.rtspWirelessAccountForm();
        QVERIFY(login->isVisible());
        QVERIFY(!list->isVisible());
        QCOMPARE(login->index(), 2);
        QCOMPARE(login->address(), QByteArray("127.0.0.12"));
        QCOMPARE(login->accountEdit()->text(), QStringLiteral("teacher"));
        QCOMPARE(login->passwordEdit()->text(), QStringLiteral("s3cret"));
        QCOMPARE(controller.loginAddress(), QStringLiteral("127.0.0.12"));
    }

    void withoutASavedCameraTheNetworkIsSearched_data()
    {
        QTest::addColumn<QByteArray>("savedCount"); // empty: no list file
        QTest::addColumn<Adapters>("adapters");
        QTest::addColumn<QStringList>("errors");
        // An adapter without an address is pinged at 255.255.255.255: no connection. Two
        // adapters in one segment give the same broadcast address twice: another segment.
        QTest::newRow("no list, no connection")
            << QByteArray() << Adapters { adapter(0, 0) }
            << QStringList { "Network Disconnect: Please check your network connection." };
        QTest::newRow("empty list, other segment")
            << QByteArray("0")
            << Adapters { adapter(0xc0a80114, 0xffffff00), adapter(0xc0a8011e, 0xffffff00) }
            << QStringList {
                   "Network Disconnect: Please check your network domain (network segment)."
               };
        QTest::newRow("unreadable count, search ran")
            << QByteArray("none") << Adapters {} << QStringList();
    }

    void withoutASavedCameraTheNetworkIsSearched()
    {
        QFETCH(QByteArray, savedCount);
        QFETCH(Adapters, adapters);
        QFETCH(QStringList, errors);
        if (!savedCount.isEmpty())
            saveWirelessList(savedCount.constData(), {});

        Program program(adapters);
        program.chooseWirelessCamera();
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(g_delivered.count(QString::fromLatin1(kToController)), 1);
        QCOMPARE(program.network->calls, QStringList { QStringLiteral("openWirelessDiscovery") });
        QCOMPARE(program.errors, errors);
        // The search's timer shows the list when it ends, not the search itself.
        RTSPIPWirelessForm *list = program.window().rtspIPWirelessForm();
        QVERIFY(!list->isVisible());
        QVERIFY(!list->hasEntry(1));
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 8000);
        QVERIFY(program.window().isVisible());
    }

private:
    QTemporaryDir m_captures;
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    kx::test::useTemporarySettingsFolder(home.path() + QStringLiteral("/config"));
    ConnectionList::setDeliveryProbe([](const QString &name) { g_delivered.append(name); });
    SourceChooserWiring test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_SourceChooserWiring.moc"
