/*
 * Plays a fixed tour through the app and keeps a picture of the display after each step. runDemo
 * writes a sample picture, feeds the commands of TOUR one by one to a script runner, saves the
 * numbered shots and finally lays them all out on a contact sheet. The steps share one host and
 * build on each other: each starts in the state the one before it left, so reordering or removing
 * one affects those after it.
 */
#include "host/Demo.h"

#include "host/Host.h"
#include "host/ScriptRunner.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

namespace host {

namespace {

struct Step {
    const char* title;
    const char* commands; // script lines, separated by ';'
};

// Each step ends in a state worth looking at.
constexpr Step TOUR[] = {
    { "gender screen", "wait 400" },
    { "rate prompt open", "press feedback.feedbackButton; wait 50" },
    { "photo screen entered", "press feedback.feedbackMenu.no; press femaleBtn; wait 400" },
    { "live camera chosen", "press makeBtn; wait 100" },
    { "front camera", "press cameraBtn; wait 100" },
    { "scanning", "press scanBtn; wait 1200" },
    { "female result", "wait 20000" },
    { "new scan: rate prompt", "press newBtn; wait 400" },
    { "picture placed", "press feedback.feedbackMenu.yes; press insertBtn; pick @SAMPLE@; wait 100" },
    { "scan of the picture", "press scanBtn; wait 20000" },
    { "back to gender", "press sexBtn; wait 400" },
    { "male result", "press maleBtn; press makeBtn; press scanBtn; wait 20000" },
};

// Lays the shots out row by row, four across, with the title under each. titles must have at least
// as many entries as shots, as both are read with the same index.
QImage contactSheet(const std::vector<QImage>& shots, const std::vector<std::string>& titles)
{
    const int columns = 4;
    const int cellWidth = 240;
    const int cellHeight = cellWidth * 16 / 9;
    const int label = 28;
    // Rounds up so a last, partly filled row gets its space: 12 shots give (12 + 3) / 4 = 3 rows,
    // and 13 give 4.
    const int rows = (int(shots.size()) + columns - 1) / columns;
    QImage sheet(columns * cellWidth, rows * (cellHeight + label), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(30, 30, 36));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < shots.size(); ++i) {
        // Cells fill from left to right: the sixth shot, i = 5, goes to column 1 and row 1, which
        // is x = 240 and y = 426 + 28 = 454.
        int x = int(i % columns) * cellWidth;
        int y = int(i / columns) * (cellHeight + label);
        // Scaling into a box 8 pixels smaller than the cell leaves a margin of 4 on each side. A
        // narrower shot is centred across the cell.
        QImage scaled = shots[i].scaled(cellWidth - 8, cellHeight - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(x + (cellWidth - scaled.width()) / 2, y + 4, scaled);
        painter.drawText(QRect(x, y + cellHeight, cellWidth, label), Qt::AlignCenter, QString::number(i + 1) + ". " + QString::fromStdString(titles[i]));
    }
    return sheet;
}

std::string samplePicture(const QString& folder)
{
    // A picture of our own for the pick step, so the tour needs nothing from outside.
    QImage sample(800, 600, QImage::Format_RGB32);
    QPainter painter(&sample);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(255, 196, 120));
    sky.setColorAt(1, QColor(120, 80, 200));
    painter.fillRect(sample.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 224, 189));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(400, 300), 170, 220);
    painter.setBrush(QColor(60, 40, 30));
    painter.drawEllipse(QPointF(340, 260), 22, 28);
    painter.drawEllipse(QPointF(460, 260), 22, 28);
    painter.setPen(QPen(QColor(160, 60, 60), 12, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. From
    // 200 degrees over 140 the arc runs along the bottom of its box, which draws a smile.
    painter.drawArc(QRectF(320, 300, 160, 110), 200 * 16, 140 * 16);
    painter.end();
    QString path = folder + "/sample-picture.jpg";
    sample.save(path, "JPEG", 90);
    return path.toStdString();
}

}

int runDemo(Host& host, const std::string& folder)
{
    const QString out = QString::fromStdString(folder);
    // mkpath also makes missing parent folders and succeeds when the folder is already there, so
    // the tour can be run again into the same place.
    if (!QDir().mkpath(out)) {
        std::cerr << "demo: cannot make the folder '" << folder << "'" << std::endl;
        return 1;
    }
    const std::string sample = samplePicture(out);
    std::ostringstream dumps;
    ScriptRunner runner(host, dumps);
    std::vector<QImage> shots;
    std::vector<std::string> titles;
    for (const Step& step : TOUR) {
        std::string commands = step.commands;
        // The 8 is the length of "@SAMPLE@" and must change with it. The picture's path is known
        // only at run time, so it cannot stand in the constant table.
        for (size_t at; (at = commands.find("@SAMPLE@")) != std::string::npos;)
            commands.replace(at, 8, sample);
        std::istringstream lines(commands);
        // Splitting at ';' keeps the blank after it: "press a; wait 50" gives "press a" and " wait
        // 50", so execute receives lines with a leading space.
        for (std::string line; std::getline(lines, line, ';');) {
            std::string error;
            bool quit = false;
            // The first failing command ends the tour. The shots saved so far stay in the folder,
            // but no contact sheet is made.
            if (!runner.execute(line, error, quit)) {
                std::cerr << "demo: step '" << step.title << "': " << error << std::endl;
                return 1;
            }
        }
        QImage shot = host.renderDisplay();
        char name[64];
        // The shot is not in the list yet, hence the + 1: files start at 01.png and match the
        // numbers on the contact sheet.
        std::snprintf(name, sizeof name, "/%02zu.png", shots.size() + 1);
        shot.save(out + name, "PNG");
        shots.push_back(shot);
        titles.emplace_back(step.title);
    }
    const QString sheet = out + "/contact-sheet.png";
    contactSheet(shots, titles).save(sheet, "PNG");
    std::cout << "demo: " << shots.size() << " pictures and the contact sheet written to " << QDir(out).absolutePath().toStdString() << std::endl;
    return 0;
}

}
